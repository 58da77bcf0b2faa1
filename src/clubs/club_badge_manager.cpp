/*
 * Decides what the club button's badges show. The time of the last message the user has seen is
 * kept in the preferences, and messages are counted as unread against it. New messages bring a
 * recount, while opening the chat section moves the time forward and hides the counter.
 */
#include "clubs/club_badge_manager.h"

#include "clubs/chat_event_manager.h"
#include "clubs/club_connection_manager.h"
#include "clubs/messages/clan_chat_manager.h"
#include "core/events/event_manager.h"
#include "core/sections/menu_section.h"
#include "core/sections/section_manager.h"
#include "core/user/config.h"
#include "platform/data/preferences.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr std::string_view kLastLookKey = "social_messages_time";

}  // namespace

void ClubBadgeManager::SetLastNumMessages(int time) {
  Preferences::SetInt(kLastLookKey, time);
  // The time is stored even when no badge is in the scene, so the club's replies can call this
  // from anywhere.
  if (const auto badges = Find<ClubBadgeManager>()) badges->badgeHolder->SetActive(false);
}

int ClubBadgeManager::GetLastNumMessages() {
  return Preferences::GetInt(kLastLookKey);
}

void ClubBadgeManager::OnEnable() {
  // With clubs switched off, the button and this object are hidden and no listener is added.
  if (!Config::clubActive) {
    clubButton->SetActive(false);
    GetObject().SetActive(false);
    return;
  }
  Listen(ChatEventManager::ClanMessageReceived, &ClubBadgeManager::OnClanMessageReceived);
  Listen(EventManager::SectionLoaded, &ClubBadgeManager::OnSectionLoaded);
}

void ClubBadgeManager::CheckBadgeStatus() {
  const int unread = ClanChatManager::GetNumMessagesAboveTimestamp(GetLastNumMessages());
  // A count of 0 leaves the holder as it is; hiding it is the work of SetLastNumMessages.
  if (unread > 0) {
    badgeHolder->SetActive(true);
    badgeCounter->SetNumber(unread);
  }
  const auto& club = ClubConnectionManager::clanData;
  eventBadge->SetActive(club && club->eventTimer > 0);
}

// What arrives while the chat is shown has been read.
void ClubBadgeManager::OnClanMessageReceived() {
  const int latest = ClanChatManager::GetLatestMessageTimestamp();
  // The time moves before the recount below, so a message that arrives in the open chat is not
  // counted as unread. With 100 stored and a latest of 120, the recount starts from 120; a latest
  // of 90 would not move the time back.
  if (SectionManager::currentSection.As<ChatSection>() && latest > GetLastNumMessages()) {
    SetLastNumMessages(latest);
  }
  CheckBadgeStatus();
}

void ClubBadgeManager::OnSectionLoaded(MenuSection& section) {
  if (!Handle(section).As<ChatSection>()) return;
  SetLastNumMessages(ClanChatManager::GetLatestMessageTimestamp());
}

}  // namespace kv

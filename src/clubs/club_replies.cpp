/*
 * Applies the server's club replies to the club record, the chat messages, the preferences and
 * whatever screen is open. A reply that brings a club replaces the shared record in
 * ClubConnectionManager, refills the chat and stores the club's id, so that the checks for joining
 * and being kicked stay quiet about what the user did himself. Screens and pop-ups are looked up
 * on each call and may be absent; the stored state changes without them in most handlers, but
 * KickMemberCB needs the chat screen.
 */
#include "clubs/club_replies.h"

#include "clubs/chat_event_manager.h"
#include "clubs/club_badge_manager.h"
#include "clubs/club_connection_manager.h"
#include "clubs/club_services.h"
#include "clubs/friendly_match_home_panel.h"
#include "clubs/lobby/clan_search_manager.h"
#include "clubs/messages/clan_chat_manager.h"
#include "clubs/messages/clan_message_factory.h"
#include "clubs/pop_ups/clan_info_pop_up.h"
#include "clubs/received_cards_overlay.h"
#include "clubs/screen/chat_manager.h"
#include "core/areas/area_links.h"
#include "core/cards/collection_manager.h"
#include "core/events/event_manager.h"
#include "core/events/home_event_manager.h"
#include "core/events/shop_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/sections/section_manager.h"
#include "core/services/status_code.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/user.h"
#include "match/online/photon_manager.h"
#include "match/replay/game_recorder.h"
#include "match/replay/replay_manager.h"
#include "platform/base/log.h"
#include "platform/data/preferences.h"

namespace kv::club_replies {
namespace {

using Connection = ClubConnectionManager;

constexpr std::string_view kSampleBox = R"({"Club": {
  "members": [
    {"name": "Robin", "userID": "123", "goals": "200", "position": 1, "is_captain": false},
    {"name": "Sasha", "userID": "123", "goals": "156", "position": 2, "is_captain": false},
    {"name": "Kim", "userID": "123", "goals": "100", "position": 3, "is_captain": false}],
  "current_goals": 13, "needed_goals": 30, "current_level": 3, "max_level": 10,
  "current_cards": 3, "current_coins": 3, "next_cards": 3, "next_coins": 3,
  "status": 1, "timer": 3400, "club_total_goals": 132}})";

// Makes a new record instead of changing the old one, so anyone still holding the old pointer
// keeps the old values. The constructor throws when the node has no "total_stars", even if the
// caller has checked for an id.
void TakeRecord(const Json& node) {
  Connection::clanData = std::make_shared<ClanData>(node);
}

// Brings the stored id in line with the record. After a join, CheckIfJoinedClan then finds the
// same id and shows no pop-up; after leaving, the stored 0 keeps CheckIfKickedFromClan from
// reporting a kick.
void RememberClub() {
  Preferences::SetInt(Connection::kClubIdKey, Connection::clanData ? Connection::clanData->id : 0);
}

void Add(const Json& message) {
  ClanChatManager::AddMessage(ClanMessageFactory::BuildChatMessage(message));
}

// Belongs after the messages have been added, since it takes the time of the latest one.
void MarkBadgeTime() {
  ClubBadgeManager::SetLastNumMessages(ClanChatManager::GetLatestMessageTimestamp());
}

// For messages that the user's own action has caused, which should not show up as unread.
void AddOwn(const Json& message) {
  Add(message);
  MarkBadgeTime();
}

void CloseInfoPopUp() {
  if (const auto popUp = Find<ClanInfoPopUp>()) popUp->ClosePopUp();
}

// Replaces whatever an earlier club has left in the chat.
void EnterChat(const Json& messages) {
  // The screen and ClanChatManager are both cleared, and before the new messages go in, or those
  // would be deleted too.
  if (ChatManager::instance) ChatManager::instance->DeleteAllMessages();
  ClanChatManager::DeleteAllMessages();
  Connection::OnGetMessages(messages);
  CloseInfoPopUp();
  if (const auto screen = Find<ChatManager>()) {
    screen->SetInitialStatus();
    screen->OpenChatSection();
  }
}

Handle<ChatManager> FindScreenOrLog() {
  const auto screen = Find<ChatManager>();
  if (!screen) LogInfo("ChatManager not found");
  return screen;
}

void ReceiveCards(const Json& gift) {
  if (gift["id"].Text().empty()) return;
  // Unlike the gift in the start-up reply, this one is not in the collection yet, so the card is
  // updated before it is announced.
  const CardRef card = CollectionManager::instance->UpdateCard(gift["card"]);
  ShopEventManager::CardReceivedFromDonationEvent(card, gift["amount"].RequiredInt());
  if (!ReceivedCardsOverlay::Announce(gift)) LogInfo("Overlay is null");
}

// Losing the club also ends any friendly match that is being set up from it.
void DropRecord() {
  Connection::clanData = nullptr;
  FriendlyMatchHomePanel::Abandon();
}

void LoseMembership() {
  // The record has to go first, because CheckIfKickedFromClan does nothing while there is one.
  DropRecord();
  // Read before the check below, which sets the stored id to 0. A later reply with the same status
  // finds 0 here and does not load the home section again.
  const bool wasMember = Preferences::GetInt(Connection::kClubIdKey) > 0;
  Connection::CheckIfKickedFromClan();
  const auto sections = Find<SectionManager>();
  if (wasMember && sections && SectionManager::currentSection.As<ChatSection>()) {
    sections->LoadSection(sections->home);
  }
}

}  // namespace

void CreateClubCB(const Json& club) {
  if (!club["club"].Has("id")) return;
  TakeRecord(club["club"]);
  HomeEventManager::ClubJoinedEvent();
  RememberClub();
  User::UpdateHeaderData(club["userHeader"]);
  EventManager::UserInfoUpdatedEvent();
  // A club just founded has no messages to bring; the empty node just clears what an earlier club
  // left.
  EnterChat({});
  MarkBadgeTime();
}

void SearchClubCB(const Json& club) {
  if (const auto search = Find<ClanSearchManager>()) search->Init(club);
}

void JoinClubCB(const Json& club) {
  // No id means that the club is private and the request waits for its captain. The pending flag
  // makes CheckIfAcceptedRoutine keep asking, and the reply to that goes to CheckIfJoinedCB.
  if (!club["club"].Has("id")) {
    UIOverlayManager::CreateInfoPopupWithAnimatedSpeaker(
        I18NDictionary::Get("club", "club_private_title", "SOLICITUD ENVIADA"),
        I18NDictionary::Get("club", "club_private_message",
                            "El club al que quieres unirte es privado. Deberás esperar al que el "
                            "capitán acepte la solicitud."));
    Connection::SetJoinPending(true);
    return;
  }
  TakeRecord(club["club"]);
  HomeEventManager::ClubJoinedEvent();
  EnterChat(club["club"]["messages"]);
  RememberClub();
  // Also drops a request that still waits at another club, now that the user has one.
  Connection::SetJoinPending(false);
  MarkBadgeTime();
}

void CheckIfJoinedCB(const Json& club) {
  Connection::Init(club);
  // Must run between Init, which makes the record, and RememberClub, which would store the id
  // first and so silence the pop-up.
  Connection::CheckIfJoinedClan();
  if (club["id"].Text().empty()) return;
  // Init has already added these messages; EnterChat clears the chat before adding them again, so
  // they do not appear twice.
  EnterChat(club["messages"]);
  RememberClub();
}

void AnswerRequestCB(int messageId) {
  ChatManager::DeleteEverywhere(ChatMessageType::JoinRequest, messageId);
}

void KickMemberCB(const Json& club) {
  const auto screen = FindScreenOrLog();
  if (!screen) return;
  screen->CreateClubInfoPopUp(club["clubInfo"]);
  // The pop-up is brought up to date in either case, but the record is replaced only by a node
  // with an id.
  if (!club["club"].Has("id")) return;
  TakeRecord(club["club"]);
  Connection::OnGetMessages(club["club"]["messages"]);
  screen->SetInitialStatus();
}

void LeaveClubCB(const Json& /*club*/) {
  // RememberClub reads the record, so it stores 0 only because the record is dropped first.
  DropRecord();
  RememberClub();
  if (const auto screen = Find<ChatManager>()) screen->SetInitialStatus();
  CloseInfoPopUp();
}

void GetClanInfoCB(const Json& club) {
  if (const auto screen = FindScreenOrLog()) screen->CreateClubInfoPopUp(club);
}

void GetClanEventInfoCB(const Json& club) {
  if (const auto screen = Find<ChatManager>()) screen->CreateClubEventPopUp(club);
}

void GetClanBoxInfoCB(const Json& /*response*/) {
  if (const auto screen = Find<ChatManager>()) {
    screen->CreateClubBoxPopUp(Json::Parse(kSampleBox)["Club"]);
  }
}

void GetMessagesCB(const Json& response) {
  // A lost membership also fails the next test and ends there. Any other status but Ok changes
  // nothing, and the next poll tries again.
  if (HasStatus(response, StatusCode::NotAMember)) LoseMembership();
  if (!HasStatus(response, StatusCode::Ok)) return;
  // Taken before the test for a club, so that a gift still reaches a user who has left in the
  // meantime.
  ReceiveCards(response["Club"]["received_cards"]);
  // The club may have been left while the poll was on its way.
  if (!Connection::clanData) return;
  Connection::OnGetMessages(response["Club"]["messages"]);
  // Members who come and go, and their matches, move the club's stars between replies.
  if (const Json stars = response["Club"]["total_stars"]) {
    Connection::clanData->stars = stars.Int();
    if (const auto screen = ChatManager::instance) screen->SetClubDataLabels();
  }
}

void SendTextMessageCB(const Json& club) {
  AddOwn(club["messages"]);
}

void RequestCardCB(const Json& club) {
  Add(club["messages"]);
  // The club may be gone by the time the reply comes. The record's timer is restarted before the
  // screen below is updated, so that the screen can work from the new time.
  if (Connection::clanData)
    Connection::clanData->RestartDonationTimer(club["donation_timer"].Int());
  if (const auto screen = ChatManager::instance) {
    screen->UpdateEventTimer();
    screen->UpdateDonationTimer();
    screen->SetCardRequestButtonState();
  }
  MarkBadgeTime();
}

void DonateCardCB(const Json& club) {
  User::UpdateHeaderData(club["userHeader"]);
  const CardRef card = CollectionManager::instance->UpdateCard(club["card"]);
  ShopEventManager::CardDonatedEvent(card, club["cash"].Int(), club["experience"].Int());
  // Here the chat message comes under "request", not under "messages" as in the other replies.
  AddOwn(club["request"]);
}

void SendReplayCB(const Json& club) {
  AddOwn(club["messages"]);
  // The log is overwritten before the event is raised, so a listener that reads the preference
  // finds the new value.
  Preferences::SetString(GameRecorder::kLogPreference, "");
  ChatEventManager::ShareReplayEvent();
}

void ViewReplayCB(const Json& club) {
  FriendlyMatchHomePanel::Abandon();
  // Set before the scene is loaded; being static, it is still there when the new scene looks for
  // it.
  ReplayManager::dataRaw = club["replay_data"];
  Scenes::Load(ReplayManager::kSceneName);
}

void SendMatchCB(const Json& club) {
  AddOwn(club["messages"]);
  FriendlyMatchHomePanel::Init();
  // The state is read before the room is asked for, so it is the one from before that call.
  const bool realtimeReady = PhotonManager::IsStatusOK();
  // The call stands first in the condition so that it runs even when realtime is not ready. In
  // that case it may return true, roomOpens is still false, and the invitation is withdrawn below.
  const bool roomOpens = AreaLinks::Call(AreaLinks::createPrivateGame, User::id) && realtimeReady;
  // Nobody could accept an invitation without its room. The home screen, if it is still there,
  // has told the user why.
  if (roomOpens) return;
  // The invitation is already on the server and in the panel, so it is taken back from both.
  if (const auto services = Find<ClubServices>()) services->DeleteMatch(User::id);
  FriendlyMatchHomePanel::Forget();
}

void DeleteMatchCB(const Json& club) {
  // A reply may come without a message, and then the chat and the badge time stay as they are.
  if (club.Has("messages")) AddOwn(club["messages"]);
}

}  // namespace kv::club_replies

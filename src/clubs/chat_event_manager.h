// The hub of the club chat, between its message store, its widgets and its screen.
#pragma once

#include <memory>
#include <string>

#include "core/cards/card_ref.h"
#include "platform/base/event.h"

namespace kv {

class ClanMessage;
class Object;

// Everything is static, so senders and listeners need no instance and do not know each other. Each
// function ending in Event raises the event of the same name with the arguments it was given;
// those who want to hear of it listen to the event itself, as ClubBadgeManager does with
// ClanMessageReceived.
struct ChatEventManager {
  static inline Event<std::shared_ptr<ClanMessage>> ClanMessageReceived;
  static inline Event<Object&, int> ClickCard;
  static inline Event<CardRef> WantCard;
  static inline Event<Object&, CardRef> ShowInfo;
  static inline Event<const std::string&> SendText;
  static inline Event<const std::string&> UserJoin;
  static inline Event<const std::string&> UserLeft;
  // With the user who asked for the card.
  static inline Event<CardRef, int> DonateCard;
  // SendReplayCB raises it once the shared replay's message has been added to the chat.
  static inline Event<> ShareReplay;

  // A listener may leave the message out: ClubBadgeManager's handler takes no argument and asks
  // ClanChatManager for what it needs.
  static void ClanMessageReceivedEvent(std::shared_ptr<ClanMessage> message) {
    ClanMessageReceived.Raise(message);
  }
  static void ClickCardEvent(Object& card, int position) { ClickCard.Raise(card, position); }
  static void WantCardEvent(CardRef cd) { WantCard.Raise(cd); }
  static void ShowInfoEvent(Object& widget, CardRef cd) { ShowInfo.Raise(widget, cd); }
  static void SendTextEvent(const std::string& content) { SendText.Raise(content); }
  static void UserJoinEvent(const std::string& userName) { UserJoin.Raise(userName); }
  static void UserLeftEvent(const std::string& userName) { UserLeft.Raise(userName); }
  static void DonateCardEvent(CardRef cd, int userID) { DonateCard.Raise(cd, userID); }
  static void ShareReplayEvent() { ShareReplay.Raise(); }
};

}  // namespace kv

// The codes and payload keys of the messages that describe a match, on the wire and in its log.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/handle.h"
#include "platform/realtime/realtime_types.h"
#include "protocol/messages.h"

namespace kv {

class PlayerToken;
struct CardData;

struct MatchEvent {
  static constexpr std::uint8_t EvCard = 1;
  static constexpr std::uint8_t EvFlipCoin = 2;
  static constexpr std::uint8_t EvHandShake = 3;
  static constexpr std::uint8_t EvHandShakePrivateMatch = 4;
  static constexpr std::uint8_t EvAttack = 5;
  static constexpr std::uint8_t EvEndTurn = 6;
  static constexpr std::uint8_t EvAttackKeeper = 7;
  static constexpr std::uint8_t EvMagicCard = 8;
  static constexpr std::uint8_t EvSkill = 9;
  // These two are only ever logged.
  static constexpr std::uint8_t EvDrawCard = 10;
  static constexpr std::uint8_t EvDestroyCard = 11;
  static constexpr std::uint8_t EvChatMessage = 100;
  // The relay reads this one, and tells the backend of it.
  static constexpr std::uint8_t EvSurrender = protocol::kGiveUpEvent;
  static constexpr std::uint8_t EvRivalAFK = 102;
  static constexpr std::uint8_t EvMulliganEnd = 103;
};

struct EventKey {
  // What the message is about: a card, the attacking token, a chat reply or a turn.
  static constexpr std::uint8_t kSubject = 1;

  // A player card.
  static constexpr std::uint8_t kAttack = 2;
  static constexpr std::uint8_t kDefense = 3;
  static constexpr std::uint8_t kRarity = 4;
  static constexpr std::uint8_t kTablePosition = 5;

  static constexpr std::uint8_t kDefender = 2;
  static constexpr std::uint8_t kTarget = 7;  // Of a magic card or a skill; may be absent.

  // A draw.
  static constexpr std::uint8_t kIsPlayer = 1;
  static constexpr std::uint8_t kDrawnCard = 2;
};

// Stands for the id of the target when there is none.
inline constexpr int kNoTarget = 0;

int TargetId(Handle<PlayerToken> target);

EventValues SubjectValues(int subject);
// `token` is what the card became, if that is known.
EventValues PlayerCardValues(const CardData& card, Handle<PlayerToken> token);
// A magic card or a skill.
EventValues AimedValues(int cardId, int targetId);
EventValues AttackValues(int attackerId, int defenderId);

std::optional<int> ValueAt(const EventValues& values, std::uint8_t key);

}  // namespace kv

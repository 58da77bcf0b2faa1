/*
 * Builds the key and value payloads of match messages and looks values up in them. Key numbers are
 * shared between kinds of message, so a payload makes sense only together with its event code: key
 * 2 is the attack of a player card, but the defender in an attack.
 */
#include "match/online/match_event.h"

#include "core/cards/card_data.h"
#include "match/board/player_token.h"

namespace kv {

int TargetId(Handle<PlayerToken> target) {
  return target ? target->id : kNoTarget;
}

EventValues SubjectValues(int subject) {
  return {{EventKey::kSubject, subject}};
}

EventValues PlayerCardValues(const CardData& card, Handle<PlayerToken> token) {
  EventValues values{{EventKey::kSubject, card.id},
                     {EventKey::kAttack, card.attack},
                     {EventKey::kDefense, card.defense},
                     {EventKey::kRarity, static_cast<int>(card.rarity)}};
  if (token) values[EventKey::kTablePosition] = token->GetTablePosition();
  return values;
}

EventValues AimedValues(int cardId, int targetId) {
  EventValues values = SubjectValues(cardId);
  // Without a target the key is left out rather than sent as 0, so ValueAt gives the reader
  // nullopt.
  if (targetId > kNoTarget) values[EventKey::kTarget] = targetId;
  return values;
}

EventValues AttackValues(int attackerId, int defenderId) {
  return {{EventKey::kSubject, attackerId}, {EventKey::kDefender, defenderId}};
}

std::optional<int> ValueAt(const EventValues& values, std::uint8_t key) {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

}  // namespace kv

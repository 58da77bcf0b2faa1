// The messages of a match. Each game carries out its own user's moves and sends them; the other
// carries them out as its rival's.
#include "core/cards/collection_manager.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match/hand/card.h"
#include "match/online/network_manager.h"
#include "match/online/photon_manager.h"
#include "match/remote_player.h"
#include "match/replay/game_recorder.h"
#include "match_view/chat/rival_chat.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/realtime/realtime_client.h"

namespace kv {
namespace {

// A missing target and one below kNoTarget both come out as kNoTarget, so the callers have a
// single value for "no target".
int TargetIn(const EventValues& values) {
  return std::max(ValueAt(values, EventKey::kTarget).value_or(kNoTarget), kNoTarget);
}

}  // namespace

// Every move of the user passes here. The relay gets it only inside a match against a person, but
// the recorder gets it in both cases, so a match against the computer still leaves a log.
void NetworkManager::RaiseEventPhoton(std::uint8_t eventCode, const EventPayload& eventContent) {
  if (gm && !gm->isBotGame) PhotonManager::client->SendEvent(eventCode, eventContent);
  GameRecorder::SerializeUserEvent(eventCode, eventContent);
}

// Splits by kind because the two messages differ: a player card goes out with the values that
// PlayerCardValues builds, while a magic card needs only its id and target.
void NetworkManager::SendCardPlayedEv(Card& card, Handle<Cell> cell, Handle<PlayerToken> target) {
  if (card.data->isPlayer) {
    SendTokenCardPlayedEv(card, cell, target);
  } else {
    SendMagicCardPlayedEv(card.data->id, target);
  }
}

// The cell plays no part in the message. On the other side EventTileClik needs both a subject and
// a table position, and drops the message if either is absent.
void NetworkManager::SendTokenCardPlayedEv(Card& card, Handle<Cell> /*cell*/,
                                           Handle<PlayerToken> target) {
  RaiseEventPhoton(EvCard, PlayerCardValues(*card.data, target));
}

void NetworkManager::SendMagicCardPlayedEv(int cardId, Handle<PlayerToken> target) {
  RaiseEventPhoton(EvMagicCard, AimedValues(cardId, TargetId(target)));
}

void NetworkManager::SendSkillPlayedEv(const CardRef& skillHolder, Handle<PlayerToken> target) {
  RaiseEventPhoton(EvSkill, AimedValues(skillHolder->id, TargetId(target)));
}

// The order matters: the attacker travels as the subject and the defender under its own key, and
// EventAttack reads them back that way.
void NetworkManager::SendAttackEv(const PlayerToken& attacker, const PlayerToken& defender) {
  RaiseEventPhoton(EvAttack, AttackValues(attacker.id, defender.id));
}

void NetworkManager::SendAttackKeeperEv(const PlayerToken& attacker) {
  RaiseEventPhoton(EvAttackKeeper, SubjectValues(attacker.id));
}

// On receipt this code reaches the default case of OnPlay and is ignored, so what lasts is its
// entry in the record.
void NetworkManager::SendFlippedCoinEv(int turn) {
  RaiseEventPhoton(EvFlipCoin, SubjectValues(turn));
}

void NetworkManager::SendChatMessage(int reply) {
  RaiseEventPhoton(EvChatMessage, SubjectValues(reply));
}

// The room is closed before the message goes out, so that no third player can join once the two
// have begun to greet each other. Both handshake codes have the same effect on the receiver.
void NetworkManager::ShakeHands(std::uint8_t code) {
  LogInfo("Sending the handshake");
  CloseRoom();
  RaiseEventPhoton(code);
}

// Once the computer has taken a rival's side over, that rival has no more say.
void NetworkManager::OnRoomEvent(std::uint8_t code, const EventPayload& payload, int senderId) {
  // Drops messages from anybody but the current rival, and those that arrive with no match set.
  // The methods below use gm without testing it and rely on this check.
  const RoomPlayer* rival = Rival();
  if (!rival || rival->id != senderId || !gm || gm->isBotGame) return;
  // An event without a payload becomes an empty set of values, so the handlers simply find their
  // keys absent.
  OnEvent(code, payload.value_or(EventValues{}));
}

// The cases named here are accepted at any time, since a surrender, a chat reply or the end of the
// mulligan does not depend on whose turn it is. Everything else counts as a play and must pass the
// turn check in the default case.
void NetworkManager::OnEvent(std::uint8_t code, const EventValues& values) {
  switch (code) {
    case EvHandShake:
    case EvHandShakePrivateMatch:
      timeHandShakeStarted = Time::Now();
      break;
    case EvChatMessage:
      EventChatMessage(values);
      break;
    case EvSurrender:
      gm->RivalSurrendered();
      break;
    case EvRivalAFK:
      gm->ReceivedAFKSignal();
      break;
    case EvMulliganEnd:
      gm->RivalMulliganEnded();
      break;
    default:
      // A play that arrives outside the rival's turn is dropped, not kept for later.
      if (gm->IsPlayerTurn(gm->remotePlayer)) OnPlay(code, values);
  }
}

void NetworkManager::OnPlay(std::uint8_t code, const EventValues& values) {
  switch (code) {
    case EvCard:
      EventTileClik(values);
      break;
    case EvAttack:
      EventAttack(values);
      break;
    case EvEndTurn:
      EventEndTurn();
      break;
    case EvAttackKeeper:
      EventAttackKeeper(values);
      break;
    case EvMagicCard:
      EventMagicCard(values);
      break;
    case EvSkill:
      EventSkill(values);
      break;
    default:
      break;
  }
}

// The card's values come from the lineup that the backend gave, never from the message.
void NetworkManager::EventTileClik(const EventValues& values) {
  // Both values are required: without the card or its position nothing is played and evCount does
  // not move.
  const auto cardId = ValueAt(values, EventKey::kSubject);
  const auto position = ValueAt(values, EventKey::kTablePosition);
  if (!cardId || !position) return;
  // Counted before the lookup, so a card that is missing from the rival's lineup still adds one.
  ++evCount;
  try {
    gm->RemotelyPlayCard(CollectionManager::instance->GetRivalPlayerById(*cardId), *position);
  } catch (const std::exception&) {
    // A card that the rival does not hold is not played.
  }
}

// The ids are handed on exactly as the sender wrote them, so both games must give the same token
// the same id.
void NetworkManager::EventAttack(const EventValues& values) {
  const auto attacker = ValueAt(values, EventKey::kSubject);
  const auto defender = ValueAt(values, EventKey::kDefender);
  if (attacker && defender) gm->AttackFromRemote(*attacker, *defender);
}

void NetworkManager::EventEndTurn() {
  // The flag is up only while gm->EndTurn() runs, which lets code called from there tell this end
  // of turn from the user's own. Work put off until later reads false again.
  endTurnRemote = true;
  Guarded("the rival's end of turn", [&] { gm->EndTurn(); });
  endTurnRemote = false;
}

void NetworkManager::EventAttackKeeper(const EventValues& values) {
  if (const auto attacker = ValueAt(values, EventKey::kSubject)) {
    gm->AttackKeeperFromRemote(*attacker);
  }
}

// Each of these messages may name what does not exist: the match goes on without it.
void NetworkManager::EventMagicCard(const EventValues& values) {
  // The subject is read with at(), so a message without one fails inside the guarded call and
  // never reaches gm. A missing target is no failure: TargetIn turns it into kNoTarget.
  LogFailureOf(LogLevel::Error, "Error playing remote card. ",
               [&] { gm->RemotelyPlayMagicCard(values.at(EventKey::kSubject), TargetIn(values)); });
}

void NetworkManager::EventSkill(const EventValues& values) {
  LogFailureOf(LogLevel::Error, "Error playing remote card: ", [&] {
    gm->RemotelyPlaySkill(values.at(EventKey::kSubject), TargetIn(values));
  });
}

void NetworkManager::EventChatMessage(const EventValues& values) {
  LogFailureOf(LogLevel::Error, "Error showing the rival's message: ", [&] {
    rc->ShowReplyRival(values.at(EventKey::kSubject));
  });
}

}  // namespace kv

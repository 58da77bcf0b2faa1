// Writes down every move of a match with the time before it, and keeps the finished match as one
// line of JSON for the user to share. docs/replays.md describes that log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/cards/card_ref.h"
#include "match/online/match_event.h"
#include "platform/data/json.h"
#include "platform/scene/component.h"

namespace kv {

class Card;
class Cell;
class Player;
class PlayerToken;

class GameRecorder : public Component {
public:
  // The preference that holds the log of the last match.
  static constexpr char kLogPreference[] = "dataRawReplay";

  static inline Handle<GameRecorder> instance;
  static inline bool isFirstEvent = true;
  static inline float timeStarted = 0;  // The real time of the previous record.

  // These two grow together.
  std::vector<std::string> eventList;
  std::vector<std::string> waitList;
  Json userLineupPlayers = Json::Array({});
  Json userLineupMagicCards = Json::Array({});
  Json rivalLineupPlayers = Json::Array({});
  Json rivalLineupMagicCards = Json::Array({});

  void OnCreate() override;
  void OnEnable() override;

  void StoreUserLineup();
  void StoreRivalLineup();
  std::string BuildMatchLog() const;

  // The rest does nothing in a scene without a recorder. A target is a token's id, or 0.

  // The user's moves.
  static void SerializeUserEvent(std::uint8_t eventcode, const EventPayload& content = {});
  static void SendDrawCardEv(const CardData& cd);
  static void SendDestroyCardEv(const CardData& cd);
  static void SendSkillPlayedUserEv(int skillHolder, int target);
  // At the end of the frame, so that it follows the card that carries it.
  static void SendSkillDelayedUser(int skillHolder, int target);

  // The rival's moves.
  static void SerializeRemoteEvent(std::uint8_t eventcode, const EventPayload& content = {});
  static void SendTokenCardPlayedEv(const CardRef& card, Handle<Cell> cell,
                                    Handle<PlayerToken> target);
  static void SendMagicCardPlayedEv(int cardId, int target);
  static void SendSkillPlayedEv(int skillHolder, int target);
  static void SendSkillDelayed(int skillHolder, int target);
  static void SendAttackEv(int attacker, int defender);
  static void SendAttackKeeperEv(int attacker);
  static void SendCardPlayedEv(const Card& card, Handle<Cell> cell, Handle<PlayerToken> target);
  static void SendFlippedCoinEv(int turn);
  static void SendChatMessage(int reply);
  static void SendTurnEndedEv() { SerializeRemoteEvent(MatchEvent::EvEndTurn); }
  static void SendSurrenderEv() { SerializeRemoteEvent(MatchEvent::EvSurrender); }
  static void SendMulliganEndEv() { SerializeRemoteEvent(MatchEvent::EvMulliganEnd); }
  static void SendRivalAFKEv() { SerializeRemoteEvent(MatchEvent::EvRivalAFK); }

private:
  static void SerializeEvent(bool byUser, std::uint8_t code, const EventPayload& content);
  static Routine SerializeSkillRoutine(bool byUser, int skillHolder, int target);
  void OnEndTurn(Player& player, int turnNumber);
  void OnGameEnd();
};

}  // namespace kv

/*
 * Records the moves of both sides with the waits between them, and stores the match as one JSON
 * text in the preferences when it ends. NetworkManager passes the user's moves to
 * SerializeUserEvent, while the rival's go through SerializeRemoteEvent; both lead to
 * SerializeEvent. It appends to two parallel lists, which BuildMatchLog combines with the lineups,
 * names and keepers. The user's lineup is copied on creation, the rival's when StoreRivalLineup is
 * called. Without a recorder instance events are dropped quietly.
 */
#include "match/replay/game_recorder.h"

#include <fmt/format.h>

#include "core/cards/collection_manager.h"
#include "core/events/game_event_manager.h"
#include "core/transitions/scene_names.h"
#include "core/user/user.h"
#include "match/board/keeper.h"
#include "match/game_manager.h"
#include "match/hand/card.h"
#include "match/online/network_manager.h"
#include "match/remote_player.h"
#include "match/replay/match_record.h"
#include "match_view/chat/rival_chat.h"
#include "platform/base/time.h"
#include "platform/data/preferences.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

Json LineupArray(const CardList& cards) {
  std::vector<Json> entries;
  for (const CardRef& card : cards) {
    entries.push_back(Json::Object({{"id", card->id}, {"lvl", card->lvl}}));
  }
  return Json::Array(std::move(entries));
}

// Entries "a" and "b" give "a;b", and an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& list) {
  return fmt::format("{}", fmt::join(list, ";"));
}

}  // namespace

void GameRecorder::OnCreate() {
  // The flag is shared by all recorders and outlives them, so it must be raised again here;
  // otherwise the first wait would be measured from the last event of the previous match.
  isFirstEvent = true;
  instance = this;
  StoreUserLineup();
}

void GameRecorder::OnEnable() {
  Listen(GameEventManager::GameEnd, &GameRecorder::OnGameEnd);
  Listen(GameEventManager::EndTurn, &GameRecorder::OnEndTurn);
}

void GameRecorder::StoreUserLineup() {
  userLineupPlayers = LineupArray(CollectionManager::instance->GetLinedUpPlayerCards());
  userLineupMagicCards = LineupArray(CollectionManager::instance->GetLinedUpMagicCards());
}

// Must run after the rival's lineup has arrived and before the match ends, because BuildMatchLog
// uses the stored copy and does not ask the collection again.
void GameRecorder::StoreRivalLineup() {
  rivalLineupPlayers = LineupArray(CollectionManager::instance->GetRivalLinedUpPlayerCards());
  rivalLineupMagicCards = LineupArray(CollectionManager::instance->GetRivalLinedUpMagicCards());
}

// Reads the match, both keepers and the chat's name label directly, so it must run while they all
// still exist. Apart from the lineups, numbers are written as text.
std::string GameRecorder::BuildMatchLog() const {
  using std::to_string;
  GameManager& gm = *GameManager::instance;
  // The result is stored as the number of its enumerator, so reordering that enumeration changes
  // the meaning of stored logs.
  return Json::Object({{"result", to_string(static_cast<int>(gm.GetGameResult()))},
                       {"division", to_string(User::userDivision)},
                       {"userName", User::name},
                       {"rivalName", RivalChat::instance->userName->text},
                       {"userLevel", to_string(User::userLevel)},
                       {"rivalLevel", to_string(RemotePlayer::lvl)},
                       {"rivalId", gm.netManager->GetRivalID()},
                       {"userKeeperId", to_string(gm.userKeeper->id)},
                       {"userKeeperHp", to_string(gm.userKeeper->initialMaxHp)},
                       {"remoteKeeperId", to_string(gm.remoteKeeper->id)},
                       {"remoteKeeperHp", to_string(gm.remoteKeeper->initialMaxHp)},
                       {"userPlayers", userLineupPlayers},
                       {"userMagics", userLineupMagicCards},
                       {"rivalPlayers", rivalLineupPlayers},
                       {"rivalMagics", rivalLineupMagicCards},
                       {"waitTimers", Joined(waitList)},
                       {"events", Joined(eventList)}})
      .Dump();
}

void GameRecorder::OnGameEnd() {
  // A replay raises the same events, and must not replace the log with one of its own.
  if (IsReplayScene()) return;
  try {
    // The log is built in full before anything is stored, so a failure while building it leaves
    // the preference untouched.
    Preferences::SetString(kLogPreference, BuildMatchLog());
  } catch (const std::exception&) {
    // The match must end all the same, and the previous log stays.
  }
}

// The user's ends of turn are recorded as they are sent.
void GameRecorder::OnEndTurn(Player& player, int /*turnNumber*/) {
  if (player.IsRemote()) SendTurnEndedEv();
}

// Appends exactly one wait and one event, so that entry n of one list belongs to entry n of the
// other. Events at 12.5, 14 and 14.25 seconds give the waits 0, 1.5 and 0.25.
void GameRecorder::SerializeEvent(bool byUser, std::uint8_t code, const EventPayload& content) {
  if (!instance) return;
  const float now = Time::RealNow();
  instance->waitList.push_back(fmt::format("{:.7G}", isFirstEvent ? 0 : now - timeStarted));
  instance->eventList.push_back(MatchRecord::Write(byUser, code, content));
  isFirstEvent = false;
  // Holds the time of the latest event, not of the match's start, and so may change only after the
  // wait has been worked out.
  timeStarted = now;
}

// Waits for the end of the frame, so that what is recorded during the frame comes before the
// skill. The arguments are taken by value because they must outlive the call that starts the
// routine.
Routine GameRecorder::SerializeSkillRoutine(bool byUser, int skillHolder, int target) {
  co_await EndOfFrame();
  SerializeEvent(byUser, MatchEvent::EvSkill, AimedValues(skillHolder, target));
}

void GameRecorder::SerializeUserEvent(std::uint8_t eventcode, const EventPayload& content) {
  SerializeEvent(true, eventcode, content);
}

// Goes to the record alone: unlike the moves sent through RaiseEventPhoton, a draw is not told to
// the rival here.
void GameRecorder::SendDrawCardEv(const CardData& cd) {
  SerializeUserEvent(MatchEvent::EvDrawCard, EventValues{{EventKey::kIsPlayer, cd.isPlayer ? 1 : 0},
                                                         {EventKey::kDrawnCard, cd.id}});
}

void GameRecorder::SendDestroyCardEv(const CardData& cd) {
  SerializeUserEvent(MatchEvent::EvDestroyCard, SubjectValues(cd.id));
}

void GameRecorder::SendSkillPlayedUserEv(int skillHolder, int target) {
  SerializeUserEvent(MatchEvent::EvSkill, AimedValues(skillHolder, target));
}

void GameRecorder::SendSkillDelayedUser(int skillHolder, int target) {
  // The routine runs on the recorder itself, so without one there is nothing to start it on.
  if (instance) instance->StartRoutine(SerializeSkillRoutine(true, skillHolder, target));
}

void GameRecorder::SerializeRemoteEvent(std::uint8_t eventcode, const EventPayload& content) {
  SerializeEvent(false, eventcode, content);
}

// Mirrors NetworkManager::SendCardPlayedEv for the rival's side and builds the same values, so
// both sides' cards are logged in one form. Nothing is sent.
void GameRecorder::SendCardPlayedEv(const Card& card, Handle<Cell> cell,
                                    Handle<PlayerToken> target) {
  if (card.data->isPlayer) {
    SendTokenCardPlayedEv(card.data, cell, target);
  } else {
    SendMagicCardPlayedEv(card.data->id, TargetId(target));
  }
}

void GameRecorder::SendTokenCardPlayedEv(const CardRef& card, Handle<Cell> /*cell*/,
                                         Handle<PlayerToken> target) {
  SerializeRemoteEvent(MatchEvent::EvCard, PlayerCardValues(*card, target));
}

void GameRecorder::SendMagicCardPlayedEv(int cardId, int target) {
  SerializeRemoteEvent(MatchEvent::EvMagicCard, AimedValues(cardId, target));
}

void GameRecorder::SendSkillPlayedEv(int skillHolder, int target) {
  SerializeRemoteEvent(MatchEvent::EvSkill, AimedValues(skillHolder, target));
}

void GameRecorder::SendSkillDelayed(int skillHolder, int target) {
  if (instance) instance->StartRoutine(SerializeSkillRoutine(false, skillHolder, target));
}

// Takes bare ids where the user's version takes tokens; the attacker again comes first.
void GameRecorder::SendAttackEv(int attacker, int defender) {
  SerializeRemoteEvent(MatchEvent::EvAttack, AttackValues(attacker, defender));
}

void GameRecorder::SendAttackKeeperEv(int attacker) {
  SerializeRemoteEvent(MatchEvent::EvAttackKeeper, SubjectValues(attacker));
}

void GameRecorder::SendFlippedCoinEv(int turn) {
  SerializeRemoteEvent(MatchEvent::EvFlipCoin, SubjectValues(turn));
}

// Records the rival's reply as an event of the remote side, in the same form as the user's own.
void GameRecorder::SendChatMessage(int reply) {
  SerializeRemoteEvent(MatchEvent::EvChatMessage, SubjectValues(reply));
}

}  // namespace kv

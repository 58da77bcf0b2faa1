/*
 * Rebuilds a match from dataRaw and then plays it in a coroutine, one record at a time. OnStart
 * finds the controllers and runs SetUp, which fills the lineups, the two lists, the keepers, the
 * result and the first turn; the start event and Reproduce come only after that has succeeded.
 * Reproduce waits, then hands each record through ReproduceEvent to Apply, which picks a handler
 * by code. Most handlers then take one path for the user's moves and another for the rival's. When
 * the list runs out, FinishGame announces the logged result.
 */
#include "match/replay/replay_manager.h"

#include "core/cards/collection_manager.h"
#include "core/events/game_event_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "match/board/board_manager.h"
#include "match/board/keeper.h"
#include "match/game_manager.h"
#include "match/hand/hand_manager.h"
#include "match/online/match_event.h"
#include "match/remote_player.h"
#include "match/replay/match_record.h"
#include "match_view/chat/rival_chat.h"
#include "match_view/chat/user_chat.h"
#include "match_view/stage/stadium_background_manager.h"
#include "platform/base/log.h"
#include "platform/data/text.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

// Seconds between two records in fast forward, in place of the logged gap.
constexpr float kFastForwardWait = 0.5f;

void ShowOnPlate(Chat& plate, const Json& name, const Json& level) {
  plate.userName->text = name.Text();
  // The level label is optional; without it the plate shows just the name.
  if (!plate.userLevel) return;
  const std::string word = ToShownUpper(I18NDictionary::Get("info", "user_level", "Level"));
  plate.userLevel->text = word + " " + level.Text();
}

KeeperData LoggedKeeper(const Json& id, const Json& health) {
  return {.id = id.Int(), .keeperName = "TutorialKeeper", .defense = health.Int()};
}

int TargetOf(const MatchRecord& record) {
  // Lifts anything below kNoTarget up to it, so a negative number in a log means no target rather
  // than a token id.
  return std::max(record.Detail(), kNoTarget);
}

}  // namespace

void ReplayManager::OnStart() {
  gm = Find<GameManager>();
  cm = Find<CollectionManager>();
  bm = Find<BoardManager>();
  hm = Find<HandManager>();
  // Without a usable log the scene is left at once, and the return keeps the start event and the
  // coroutine from running on a half-built match.
  if (!SetUp()) {
    gm->Surrender();
    return;
  }
  GameEventManager::GameStartEvent(GameManager::kRivalTurn);
  StartRoutine(Reproduce());
}

bool ReplayManager::SetUp() {
  if (!dataRaw.IsObject()) return false;
  try {
    // This has to come first, because SetFirstTurn reads the eventList that it fills. An exception
    // in any of these steps ends the setup, but what the earlier steps changed stays changed.
    BuildLineups();
    SetUsersInfo();
    ParseGameResult();
    SetFirstTurn();
    return true;
  } catch (const std::exception& failure) {
    LogWarning("The match log cannot be played: {}", failure.what());
    return false;
  }
}

void ReplayManager::BuildLineups() {
  LogInfo("Replaying a log of {} members", dataRaw.Size());
  cm->LoadRivalCards(dataRaw["rivalPlayers"], dataRaw["rivalMagics"]);
  cm->LoadReplayUserCards(dataRaw["userPlayers"], dataRaw["userMagics"]);
  // Records are separated by semicolons and their fields by commas. Entry i of the waits belongs
  // to entry i of the events.
  BuildEventList(dataRaw["events"].Text());
  BuildWaitList(dataRaw["waitTimers"].Text());
}

void ReplayManager::BuildEventList(const std::string& text) {
  eventList = Split(text, ';');
  SkillOrderFixer();
}

void ReplayManager::BuildWaitList(const std::string& text) {
  waitList = Split(text, ';');
}

// A skill that needs no choice is logged before the card that carries it, and must follow it here.
void ReplayManager::SkillOrderFixer() {
  // Skill 7 followed by card 7 becomes card 7 followed by skill 7, so the token exists when its
  // skill is applied. Only the events trade places: the waits stay where they are, so each gap
  // belongs to a position in the list, not to a move. The bound adds to i instead of subtracting
  // from size(), which is unsigned and would wrap round on an empty list.
  for (std::size_t i = 0; i + 1 < eventList.size(); ++i) {
    const MatchRecord skill(eventList[i]);
    const MatchRecord card(eventList[i + 1]);
    if (skill.Is(MatchEvent::EvSkill) && card.Is(MatchEvent::EvCard) && card.HasSubjectOf(skill)) {
      SwapEventsOnArray(i, i + 1);
    }
  }
}

void ReplayManager::SwapEventsOnArray(std::size_t fromIndex, std::size_t toIndex) {
  std::swap(eventList.at(fromIndex), eventList.at(toIndex));
}

void ReplayManager::SetUsersInfo() {
  ShowOnPlate(*Find<UserChat>(), dataRaw["userName"], dataRaw["userLevel"]);
  ShowOnPlate(*Find<RivalChat>(), dataRaw["rivalName"], dataRaw["rivalLevel"]);
  gm->remoteKeeper->InitWithData(
      LoggedKeeper(dataRaw["remoteKeeperId"], dataRaw["remoteKeeperHp"]));
  gm->userKeeper->InitWithData(LoggedKeeper(dataRaw["userKeeperId"], dataRaw["userKeeperHp"]));
  Find<StadiumBackgroundManager>()->LoadStadium(dataRaw["division"].Int());
}

void ReplayManager::ParseGameResult() {
  result = static_cast<GameResult>(dataRaw["result"].Int());
}

// Whoever first ended a turn began the match.
void ReplayManager::SetFirstTurn() {
  // Works because a turn is ended by the side that holds it: if the first such record begins with
  // "-1", the rival began. EndTurn does not look at the sender later, so the side chosen here
  // matters for the whole replay. A log in which no turn ends leaves gm->turn as it was.
  for (const std::string& text : eventList) {
    const MatchRecord record(text);
    if (record.Is(MatchEvent::EvEndTurn)) {
      gm->turn = record.IsUsers() ? GameManager::kUserTurn : GameManager::kRivalTurn;
      return;
    }
  }
}

void ReplayManager::SetFastForward(bool on) {
  isFastForward = on;
  // One of the two buttons is shown at a time, the one that leads to the other speed.
  backToNormalButton->SetActive(on);
  fastForwardButton->SetActive(!on);
}

// Fast forward overrides the log. Otherwise a missing or unreadable entry means no wait, and a
// negative one is raised to 0: "2.5" waits two and a half seconds, "-3" not at all.
float ReplayManager::WaitBefore(std::size_t record) const {
  if (isFastForward) return kFastForwardWait;
  if (record >= waitList.size()) return 0;
  return std::max(TryParseFloat(waitList[record]).value_or(0), 0.0f);
}

Routine ReplayManager::Reproduce() {
  for (std::size_t i = 0; i < eventList.size(); ++i) {
    // The wait is worked out afresh for each record, which is how a change of speed reaches a
    // replay that is already running.
    co_await Seconds(WaitBefore(i));
    ReproduceEvent(eventList[i]);
  }
  FinishGame();
}

void ReplayManager::ReproduceEvent(const std::string& eventRaw) {
  try {
    // Subject throws when its number cannot be read, and the lookups behind the handlers may throw
    // too. Catching here, inside the loop of Reproduce, costs one move instead of the rest of the
    // match. Nothing that the move did before it failed is undone.
    Apply(MatchRecord(eventRaw));
  } catch (const std::exception& failure) {
    LogWarning("Passing over a record of the match log: {}", failure.what());
  }
}

void ReplayManager::Apply(const MatchRecord& record) {
  // A record without a readable code counts as 0. Codes that a log keeps but that have no case
  // here, such as EvChatMessage, EvSurrender and EvMulliganEnd, still take up their wait and then
  // do nothing.
  switch (record.Code().value_or(0)) {
    case MatchEvent::EvCard:
      EvPlayCard(record);
      break;
    case MatchEvent::EvAttack:
      EventAttackPlayer(record);
      break;
    case MatchEvent::EvEndTurn:
      EndTurn(record.IsUsers());
      break;
    case MatchEvent::EvAttackKeeper:
      EventAttackKeeper(record);
      break;
    case MatchEvent::EvMagicCard:
      EventMagicCard(record);
      break;
    case MatchEvent::EvSkill:
      EventSkill(record);
      break;
    case MatchEvent::EvDrawCard:
      EvDrawCard(record);
      break;
    case MatchEvent::EvDestroyCard:
      EvDestroyCard(record);
      break;
    default:
      break;
  }
}

void ReplayManager::EvPlayCard(const MatchRecord& record) {
  // Each side's ids are looked up in its own lineup. The logged table position is used for the
  // user's cards only.
  if (record.IsUsers()) {
    gm->userPlayer->PlayCardRemotely(cm->GetReplayPlayerById(record.Subject()), record.Detail());
  } else {
    gm->RemotelyPlayCard(cm->GetRivalPlayerById(record.Subject()), 0);
  }
}

void ReplayManager::EventAttackPlayer(const MatchRecord& record) {
  // The subject is the attacker and the detail the defender, for both sides.
  if (record.IsUsers()) {
    bm->Fight(bm->GetTokenById(record.Subject()), bm->GetTokenById(record.Detail()), false);
  } else {
    gm->AttackFromRemote(record.Subject(), record.Detail());
  }
}

void ReplayManager::EventAttackKeeper(const MatchRecord& record) {
  if (record.IsUsers()) {
    gm->AttackKeeper(bm->GetTokenById(record.Subject()));
  } else {
    gm->AttackKeeperFromRemote(record.Subject());
  }
}

void ReplayManager::EventMagicCard(const MatchRecord& record) {
  if (record.IsUsers()) {
    gm->userPlayer->PlayCardMagicRemotely(record.Subject(), TargetOf(record));
  } else {
    gm->RemotelyPlayMagicCard(record.Subject(), TargetOf(record));
  }
}

void ReplayManager::EventSkill(const MatchRecord& record) {
  if (record.IsUsers()) {
    gm->userPlayer->PlaySkillRemotely(record.Subject(), TargetOf(record));
  } else {
    gm->RemotelyPlaySkill(record.Subject(), TargetOf(record));
  }
}

void ReplayManager::EvDrawCard(const MatchRecord& record) {
  // Here the subject is a kind, not an id: 1 is a player card and any other number a magic card,
  // with the card itself in the detail. A record without a subject throws and is passed over.
  const bool isPlayer = record.Subject() == 1;
  if (isPlayer) {
    hm->DrawCardReplay(record.Detail());
  } else {
    hm->DrawMagicCardReplay(record.Detail());
  }
}

void ReplayManager::EvDestroyCard(const MatchRecord& record) {
  hm->DestroyCardReplay(record.Subject());
}

// The controller knows whose turn it is.
void ReplayManager::EndTurn(bool /*isUser*/) {
  gm->EndTurn();
}

void ReplayManager::FinishGame() {
  GameEventManager::GameEndEvent();
  // The result is the one that ParseGameResult read from the log; it is not worked out from the
  // goals of the replay.
  gm->AnnounceResult(result, 0);
}

}  // namespace kv

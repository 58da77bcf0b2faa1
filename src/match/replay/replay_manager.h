// Plays a match log back: it sets the scene up as the match began and feeds the recorded moves to
// the match controller, with the gaps that they had.
#pragma once

#include <string>
#include <vector>

#include "core/transitions/scene_names.h"
#include "platform/data/json.h"
#include "platform/scene/component.h"
#include "protocol/kinds.h"

namespace kv {

class BoardManager;
class CollectionManager;
class GameManager;
class HandManager;
class MatchRecord;

class ReplayManager : public Component {
public:
  static constexpr const auto& kSceneName = kReplayScene;

  // The log to play, with whole cards in its lineups. Set it before loading the scene. It comes
  // from another user, so nothing in it is trusted.
  static inline Json dataRaw;

  // Wired by the scene.
  Handle<Object> fastForwardButton;
  Handle<Object> backToNormalButton;

  Handle<GameManager> gm;
  Handle<BoardManager> bm;
  Handle<HandManager> hm;
  Handle<CollectionManager> cm;

  std::vector<std::string> eventList;
  std::vector<std::string> waitList;
  GameResult result = GameResult::Draw;
  bool isFastForward = false;

  void OnStart() override;

  // Both take effect from the next wait on.
  void ActivateFastForward() { SetFastForward(true); }
  void DisableFastForward() { SetFastForward(false); }

  // A record that cannot be read or carried out is passed over.
  void ReproduceEvent(const std::string& eventRaw);

private:
  // False when there is no log, or one whose lineups cannot be read.
  bool SetUp();
  void BuildLineups();
  void BuildEventList(const std::string& text);
  void BuildWaitList(const std::string& text);
  void SkillOrderFixer();
  void SwapEventsOnArray(std::size_t fromIndex, std::size_t toIndex);
  void SetUsersInfo();
  void ParseGameResult();
  void SetFirstTurn();

  void SetFastForward(bool on);
  float WaitBefore(std::size_t record) const;
  Routine Reproduce();
  void Apply(const MatchRecord& record);
  void EvPlayCard(const MatchRecord& record);
  void EventAttackPlayer(const MatchRecord& record);
  void EventAttackKeeper(const MatchRecord& record);
  void EventMagicCard(const MatchRecord& record);
  void EventSkill(const MatchRecord& record);
  void EvDrawCard(const MatchRecord& record);
  void EvDestroyCard(const MatchRecord& record);
  void EndTurn(bool isUser);
  void FinishGame();
};

}  // namespace kv

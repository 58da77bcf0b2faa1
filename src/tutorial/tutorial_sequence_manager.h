// Runs the steps of the tutorial match one after the other, then leaves the match to the user.
#pragma once

#include <vector>

#include "core/events/tutorial_event_manager.h"
#include "platform/scene/component.h"

namespace kv {

class Player;
class SequenceBase;

class TutorialSequenceManager : public Component {
public:
  static inline int currentSequenceId = 0;

  // The steps lie below it in their order, each on an inactive object. There must be one at least.
  Handle<Object> sequencesHolder;
  float sequenceWaitTime = 1;

  std::vector<Handle<SequenceBase>> sequences;
  bool isTutorialInProgress = true;

  void StartFirstSequence();
  // After a pause in which nothing can be touched.
  void StartNextSequence();
  TutorialSequenceType GetCurrentSquenceType() const;
  bool IsTutorialInProgress() const { return isTutorialInProgress; }

  void BlockEverything() { SetEverythingBlocked(true); }
  void UnblockEverything() { SetEverythingBlocked(false); }

  // Ends the match, if the tutorial is set to finish on a goal.
  static void EndTutorial();

  void OnEnable() override;

private:
  SequenceBase& Current() const { return *sequences.at(currentSequenceId); }
  void StartCurrent();
  Routine MoveOn();
  void HandOver();
  void SetEverythingBlocked(bool blocked);

  void OnGoal(Player& p);
  Routine Congratulate();
  void OnGameEnd();
};

}  // namespace kv

// One step of the tutorial match. It hears the match from its activation until it ends.
#pragma once

#include "core/events/tutorial_event_manager.h"
#include "platform/scene/component.h"

namespace kv {

class TutorialSequenceManager;

class SequenceBase : public Component {
public:
  virtual void StartSequence() = 0;
  virtual TutorialSequenceType GetSequenceType() const = 0;

  // Asks the runner for the next step. Only the first call counts.
  void EndSequence();

protected:
  void AnnounceStart() const;
  // Silent once the step has ended.
  void AnnounceEnd() const;
  // The user has done what the step asked.
  void Complete();
  static void BlockEndTurnButton();

private:
  Handle<TutorialSequenceManager> sequenceManager;
  bool hasEnded_ = false;
};

}  // namespace kv

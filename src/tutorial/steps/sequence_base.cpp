/*
 * Gives the steps their common start and end: events announce both, and EndSequence has the runner
 * move on.
 */
#include "tutorial/steps/sequence_base.h"

#include "match_view/hud/end_turn_button.h"
#include "platform/scene/scenes.h"
#include "tutorial/tutorial_sequence_manager.h"

namespace kv {

void SequenceBase::EndSequence() {
  // The exchange sets the flag and returns its old value, so a repeated call leaves here and
  // cannot skip a step.
  if (std::exchange(hasEnded_, true)) return;
  // Its object stays active through the runner's pause, but it must hear no more of the match.
  SetEnabled(false);
  sequenceManager = Find<TutorialSequenceManager>();
  if (sequenceManager) sequenceManager->StartNextSequence();
}

void SequenceBase::AnnounceStart() const {
  TutorialEventManager::TutorialSequenceStartedEvent(GetSequenceType(),
                                                     TutorialSequenceManager::currentSequenceId);
}

void SequenceBase::AnnounceEnd() const {
  if (hasEnded_) return;
  TutorialEventManager::TutorialSequenceEndedEvent(GetSequenceType(),
                                                   TutorialSequenceManager::currentSequenceId);
}

void SequenceBase::Complete() {
  // The announcement goes first, because EndSequence sets the flag that silences it.
  AnnounceEnd();
  EndSequence();
}

void SequenceBase::BlockEndTurnButton() {
  Find<EndTurnButton>()->SetEnabled(false);
}

}  // namespace kv

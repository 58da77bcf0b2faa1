// The steps that end with a turn.
#pragma once

#include "tutorial/steps/hinted_sequence.h"

namespace kv {

// The only step during which the user may end a turn.
class EndTurnSequence : public HintedSequence {
public:
  void StartSequence() override;
  TutorialSequenceType GetSequenceType() const override { return TutorialSequenceType::EndTurn; }
  void OnEnable() override;

protected:
  Routine Gesture() override;

private:
  void OnTurnEnd();
};

// Keeps everything blocked through the rival's turn. On the user's turn it would never end.
class WaitForTurnStartSequence : public SequenceBase {
public:
  void StartSequence() override { AnnounceStart(); }
  TutorialSequenceType GetSequenceType() const override {
    return TutorialSequenceType::WaitForTurnStart;
  }
  void OnEnable() override;
};

}  // namespace kv

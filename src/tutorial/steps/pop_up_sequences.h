// The steps in which the coach speaks, and which end when her pop-up is closed.
#pragma once

#include "tutorial/steps/sequence_base.h"

namespace kv {

class WelcomeSequence : public SequenceBase {
public:
  void StartSequence() override;
  TutorialSequenceType GetSequenceType() const override { return TutorialSequenceType::Welcome; }

  // Starts the match.
  void ClosedOverlay();
};

class CombatExplanationSequence : public SequenceBase {
public:
  void StartSequence() override;
  TutorialSequenceType GetSequenceType() const override {
    return TutorialSequenceType::CombatExplanation;
  }

  void ClosedOverlay() { Complete(); }
};

}  // namespace kv

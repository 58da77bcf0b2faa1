// The steps that teach attacking.
#pragma once

#include "tutorial/steps/hinted_sequence.h"

namespace kv {

// The common base of the two attack steps. It supplies the gesture, while a subclass says when its
// attack is possible, which hint to show and which target to open.
class AttackSequence : public MoveSequence {
public:
  // An override must call this one too, or selecting a token no longer hides the pointer hand.
  void OnEnable() override;

protected:
  // Unblocks the target, and tells where it stands.
  virtual Vec3 OpenTarget() = 0;

  Routine Gesture() override;
};

class AttackKeeperSequence : public AttackSequence {
public:
  TutorialSequenceType GetSequenceType() const override {
    return TutorialSequenceType::AttackKeeper;
  }
  bool IsSequenceCompletionPossible() override;
  void OnEnable() override;

protected:
  void Guide() override;
  Vec3 OpenTarget() override;
};

class AttackPlayerSequence : public AttackSequence {
public:
  TutorialSequenceType GetSequenceType() const override {
    return TutorialSequenceType::AttackPlayer;
  }
  bool IsSequenceCompletionPossible() override;
  void OnEnable() override;

protected:
  void Guide() override;
  Vec3 OpenTarget() override;
};

}  // namespace kv

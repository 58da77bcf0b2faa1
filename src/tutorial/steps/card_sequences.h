// The steps that teach what to do with a card of the hand.
#pragma once

#include "tutorial/steps/hinted_sequence.h"

namespace kv {

class PlayCardSequence : public MoveSequence {
public:
  TutorialSequenceType GetSequenceType() const override { return TutorialSequenceType::PlayCard; }
  bool IsSequenceCompletionPossible() override;
  void OnEnable() override;

protected:
  void Guide() override;
  Routine Gesture() override;

private:
  Routine DelayedGesture();
};

// What the two steps with a magic card share.
class MagicCardSequence : public MoveSequence {
public:
  bool IsSequenceCompletionPossible() override;
};

class PlayMagicSequence : public MagicCardSequence {
public:
  TutorialSequenceType GetSequenceType() const override { return TutorialSequenceType::PlayMagic; }
  void OnEnable() override;

protected:
  void Guide() override;
  Routine Gesture() override;
};

class CardInfoSequence : public MagicCardSequence {
public:
  TutorialSequenceType GetSequenceType() const override { return TutorialSequenceType::CardInfo; }
  void OnEnable() override;

protected:
  void Guide() override;
  Routine Gesture() override;
};

}  // namespace kv

// The bases of the steps that show a hint and a gesture.
#pragma once

#include <string_view>

#include "tutorial/steps/sequence_base.h"

namespace kv {

class TutorialBoardManager;
class TutorialGameManager;
class TutorialHandManager;
class UIOverlayKVQ;

// Where the hand points on a token or a keeper: at its left side, level with its face.
Vec3 BesideOf(const Component& figure);
// Lays the glove on the grass to the left of its fingertip, pointing right, so that it leaves
// the face and the numbers of the figure beside it in view, also while it slides from one
// figure to another.
void LayHandBeside();

class HintedSequence : public SequenceBase {
public:
  void OnUpdate() override;
  void OnDisable() override { CloseHint(); }

protected:
  // Lets the board come to rest before the hand points at it.
  static constexpr float kGestureDelay = 0.5f;

  // Unblocks what the user is to touch, and points at it.
  virtual Routine Gesture() = 0;

  void FindMatch();
  void BlockCardsAndTokens();
  void UnblockCardsAndTokens();
  // Unless it is showing.
  void ShowHint(std::string_view key, std::string_view fallback);
  // Replaces the running gesture.
  void StartGesture();
  void StopPointer();
  // Takes away the hint, the gesture and the pointer hand.
  void StopGuiding();

  Handle<TutorialGameManager> gm;
  Handle<TutorialHandManager> hm;
  Handle<TutorialBoardManager> bm;
  RoutineHandle routine;

private:
  void CloseHint();

  Handle<UIOverlayKVQ> overlay;
  Vec2 screenSize_{0};
};

// Teaches a move with a card or a token, and skips itself when that move cannot be made.
class MoveSequence : public HintedSequence {
public:
  void StartSequence() final;
  // It unblocks what it needs to look at.
  virtual bool IsSequenceCompletionPossible() = 0;
  // Ends the step without announcing it.
  void Finish();

protected:
  // Shows the hint and starts the gesture, with all cards and tokens blocked.
  virtual void Guide() = 0;
  void OnMoveMade();
};

}  // namespace kv

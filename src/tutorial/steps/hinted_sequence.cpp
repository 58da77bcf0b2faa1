/*
 * Carries the hint, the gesture and the blocking that the teaching steps share. MoveSequence looks
 * up the match objects and skips itself if its move is impossible; otherwise it announces the
 * step, blocks cards and tokens and calls Guide. A subclass's event then ends it through
 * OnMoveMade.
 */
#include "tutorial/steps/hinted_sequence.h"

#include "core/overlays/ui_overlay_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/scene/camera.h"
#include "tutorial/match/tutorial_board_manager.h"
#include "tutorial/match/tutorial_game_manager.h"
#include "tutorial/match/tutorial_hand_manager.h"
#include "tutorial/tutorial_pointer_hand.h"

namespace kv {

// The hand and the button move with the edges of the window.
void HintedSequence::OnUpdate() {
  // The first update only records the size, as the old one is still zero. A later change, say from
  // 800x600 to 1024x768, restarts the gesture at the new positions.
  const Vec2 before = std::exchange(screenSize_, Screen::Size());
  if (before != Vec2(0) && before != screenSize_) StartGesture();
}

Vec3 BesideOf(const Component& figure) {
  // Within the figure's reach, just clear of its hair, and above its number badges.
  constexpr Vec3 kBesideTheFace{-8, 5, 0};
  return figure.GetObject().Position() + kBesideTheFace;
}

void LayHandBeside() {
  // Upright, the glove hangs down and to the right of its fingertip.
  constexpr float kPointingRight = -128;
  TutorialPointerHand::Tilt(kPointingRight);
}

void HintedSequence::FindMatch() {
  gm = Find<TutorialGameManager>();
  hm = Find<TutorialHandManager>();
  bm = Find<TutorialBoardManager>();
}

void HintedSequence::BlockCardsAndTokens() {
  bm->BlockAllTokens();
  hm->BlockAllCards();
}

void HintedSequence::UnblockCardsAndTokens() {
  bm->UnblockAllTokens();
  hm->UnBlockAllCards();
}

void HintedSequence::ShowHint(std::string_view key, std::string_view fallback) {
  // AttackSequence calls Guide again whenever a token is unselected, so an open hint must not be
  // doubled.
  if (overlay) return;
  overlay =
      UIOverlayManager::CreateInfoPopupTutorial(I18NDictionary::Get("tutorial", key, fallback));
}

void HintedSequence::CloseHint() {
  if (overlay) overlay->Close();
}

void HintedSequence::StartGesture() {
  // Otherwise two routines would compete for the one pointer hand.
  routine.Stop();
  routine = StartRoutine(Gesture());
}

void HintedSequence::StopPointer() {
  TutorialPointerHand::Stop();
}

void HintedSequence::StopGuiding() {
  CloseHint();
  routine.Stop();
  StopPointer();
}

void MoveSequence::StartSequence() {
  FindMatch();
  if (!IsSequenceCompletionPossible()) return Finish();
  AnnounceStart();
  BlockEndTurnButton();
  BlockCardsAndTokens();
  Guide();
}

void MoveSequence::Finish() {
  StopGuiding();
  EndSequence();
}

void MoveSequence::OnMoveMade() {
  StopGuiding();
  // This must come before Complete, which hands over to the next step and its own blocking.
  UnblockCardsAndTokens();
  Complete();
}

}  // namespace kv

/*
 * Holds two steps that end on the EndTurn event. EndTurnSequence blocks cards, tokens and both
 * keepers, enables the end-turn button and has the pointer hand tap near it, while
 * WaitForTurnStartSequence only waits.
 */
#include "tutorial/steps/turn_sequences.h"

#include "core/events/game_event_manager.h"
#include "match_view/hud/end_turn_button.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "tutorial/match/tutorial_game_manager.h"
#include "tutorial/tutorial_pointer_hand.h"

namespace kv {
namespace {

// Under the caption and a little to its right, so that the ring leaves it to be read.
constexpr Vec3 kBelowCaption{4, -7.5f, 0};
constexpr float kTapSeconds = 1;

}  // namespace

void EndTurnSequence::OnEnable() {
  Listen(GameEventManager::EndTurn, &EndTurnSequence::OnTurnEnd);
}

void EndTurnSequence::StartSequence() {
  FindMatch();
  BlockCardsAndTokens();
  gm->BlockUserKeeper(true);
  gm->BlockRivalKeeper(true);
  Find<EndTurnButton>()->SetEnabled(true);
  ShowHint("end_turn", "Awesome. Now you can end the turn.");
  StartGesture();
  // The button starts to listen for this event in its OnEnable and becomes ready on hearing it, so
  // it is enabled first.
  AnnounceStart();
}

Routine EndTurnSequence::Gesture() {
  co_await NextFrame();
  EndTurnButton& button = *Find<EndTurnButton>();
  button.SetEnabled(true);
  const Vec3 spot = button.endTurnButton->GetObject().Position() + kBelowCaption;
  // Start and end are the same spot, so the hand taps in place.
  TutorialPointerHand::LerpToPosition(spot, spot, kTapSeconds, false);
}

void EndTurnSequence::OnTurnEnd() {
  StopGuiding();
  Complete();
}

void WaitForTurnStartSequence::OnEnable() {
  Listen(GameEventManager::EndTurn, &WaitForTurnStartSequence::Complete);
}

}  // namespace kv

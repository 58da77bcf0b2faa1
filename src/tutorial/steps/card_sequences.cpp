#include "tutorial/steps/card_sequences.h"

#include "core/events/game_event_manager.h"
#include "match/board/player_token.h"
#include "match/hand/card.h"
#include "tutorial/match/tutorial_board_manager.h"
#include "tutorial/match/tutorial_hand_manager.h"
#include "tutorial/tutorial_pointer_hand.h"

namespace kv {
namespace {

constexpr float kGestureSeconds = 1;

// Leaves only the card that `pick` finds unblocked.
Handle<Card> SingleOut(TutorialHandManager& hand,
                       Handle<Card> (TutorialHandManager::*pick)() const) {
  hand.UnBlockAllCards();
  const Handle<Card> card = (hand.*pick)();
  hand.BlockAllCards();
  if (card) hand.UnBlockCard(*card);
  return card;
}

// Its place in the hand, also while it is held or on its way back.
// High on the card's picture, right of its cost: the glove hangs down and to the right of its
// fingertip, and lower down it would hide the card's name.
Vec3 PlaceOf(const Card& card) {
  constexpr Vec3 kOnPicture{1, 7, 0};
  return card.cardParent->Position() + kOnPicture;
}

// To the token, or without one to the middle of the board.
void ShowDrag(const Card& card, Handle<PlayerToken> target = nullptr) {
  const Vec3 from = PlaceOf(card);
  const Vec3 to = target ? target->Position() : Vec3(0, 0, from.z);
  TutorialPointerHand::LerpToPosition(from, to, kGestureSeconds, false);
}

}  // namespace

void PlayCardSequence::OnEnable() {
  Listen(GameEventManager::CardSelected, &PlayCardSequence::StopPointer);
  Listen(GameEventManager::CardUnselected, &PlayCardSequence::StartGesture);
  Listen(GameEventManager::TokenSpawned, &PlayCardSequence::OnMoveMade);
}

bool PlayCardSequence::IsSequenceCompletionPossible() {
  hm->UnBlockAllCards();
  return static_cast<bool>(hm->GetPlayableCard());
}

void PlayCardSequence::Guide() {
  ShowHint("play_card", "Drag a card to the field to play it.");
  routine = StartRoutine(DelayedGesture());
}

Routine PlayCardSequence::DelayedGesture() {
  co_await Seconds(kGestureDelay);
  co_await Gesture();
}

Routine PlayCardSequence::Gesture() {
  const Handle<Card> card = SingleOut(*hm, &TutorialHandManager::GetPlayableCard);
  co_await Seconds(kGestureDelay);
  if (card) ShowDrag(*card);
}

bool MagicCardSequence::IsSequenceCompletionPossible() {
  UnblockCardsAndTokens();
  return static_cast<bool>(hm->GetPlayableMagic());
}

void PlayMagicSequence::OnEnable() {
  Listen(GameEventManager::CardSelected, &PlayMagicSequence::StopPointer);
  Listen(GameEventManager::CardUnselected, &PlayMagicSequence::StartGesture);
  Listen(GameEventManager::PlayedCard, &PlayMagicSequence::OnMoveMade);
}

void PlayMagicSequence::Guide() {
  ShowHint("play_magic",
           "Play a skill card to improve your players on the field or weaken your rival's.");
  StartGesture();
}

Routine PlayMagicSequence::Gesture() {
  bm->UnblockAllTokens();
  const Handle<Card> card = SingleOut(*hm, &TutorialHandManager::GetPlayableMagic);
  const Handle<PlayerToken> target = hm->GetTargetForMagic();
  bm->BlockAllTokens();
  if (target) target->SetBlocked(false);
  co_await Seconds(kGestureDelay);
  if (card) ShowDrag(*card, target);
}

void CardInfoSequence::OnEnable() {
  Listen(GameEventManager::PopUpBigCard, &CardInfoSequence::OnMoveMade);
}

void CardInfoSequence::Guide() {
  ShowHint("card_info", "Press a card for a while to find out more information about it.");
  StartGesture();
}

Routine CardInfoSequence::Gesture() {
  bm->UnblockAllTokens();
  const Handle<Card> card = SingleOut(*hm, &TutorialHandManager::GetPlayableMagic);
  bm->BlockAllTokens();
  co_await Seconds(kGestureDelay);
  if (!card) co_return;
  // Upright, the glove would hang over the card's name, which this step asks the player to read;
  // lying to the right, its cuff would hide the next card's cost. Pressing the middle of the
  // picture and leaning up, it keeps to its own card and the grass just above the hand, below the
  // mana crystals.
  constexpr Vec3 kMidPicture{0, 3, 0};
  constexpr float kUpOverTheCard = 120;
  const Vec3 press = card->cardParent->Position() + kMidPicture;
  TutorialPointerHand::LerpToPosition(press, press, kGestureSeconds, false);
  TutorialPointerHand::Tilt(kUpOverTheCard);
}

}  // namespace kv

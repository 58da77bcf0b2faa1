/*
 * Runs the exchange of the opening hand from the start event to the end event. Opening the panel
 * fills the empty slots and starts a timer; the user's decision or the timer leads to MulliganEnd,
 * which starts the swap and, beside it, a fixed wait. The panel closes once the user and the rival
 * are done and that wait is over. These conditions are kept in flags, and the handlers that fulfil
 * one of them call CheckMulliganEnd, so they may come true in either order.
 */
#include "match/mulligan/mulligan_manager.h"

#include "core/events/game_event_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "match/game_manager.h"
#include "match/hand/card_magic.h"
#include "match/hand/hand_manager.h"
#include "match/hand/slot.h"
#include "match/mulligan/mulligan_card.h"
#include "match/mulligan/mulligan_magic_card.h"
#include "match/sides/player.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/ui/label.h"
#include "protocol/match_timing.h"

namespace kv {
namespace {

constexpr float kPlayerCardScale = 1.2f;
constexpr float kMagicCardScale = 0.48f;
constexpr float kLeaveSeconds = 1.5f;
constexpr float kStepSeconds = 0.1f;
// WaitForExchange waits this long without watching Exchange itself. It therefore has to cover the
// pauses above, 1.5 + 0.1 + 0.1 = 1.7 s, and the flight of the new cards, or the panel could close
// before they have arrived.
constexpr float kExchangeSeconds = protocol::kExchangeSeconds;

// Empty positions are skipped, so the result can be shorter than the list of positions and its
// indexes are not slot numbers.
template <typename Display>
std::vector<Handle<Display>> DisplaysIn(std::initializer_list<Handle<Object>> positions) {
  std::vector<Handle<Display>> displays;
  for (const Handle<Object>& position : positions) {
    if (const auto card = position->Get<Slot>()->card) displays.push_back(card->Get<Display>());
  }
  return displays;
}

template <typename Display>
Display& PlaceDisplay(const Template& recipe, Object& position, float scale) {
  Object& object = Instantiate(recipe, position);
  // A display has no separate holder, so the same object serves as holder and card.
  PlaceInSlot(position, object, object, scale);
  return *object.Get<Display>();
}

// A magic display's card is only the source of its values, and goes with it.
void Remove(MulliganDisplay& display) {
  // The cast gives none for a player card's display, which has no card object behind it to
  // discard.
  const auto magic = Handle(display).As<MulliganMagicCard>();
  if (magic && magic->card) magic->card->Discard();
  display.GetObject().Destroy();
}

}  // namespace

void MulliganManager::OnEnable() {
  Listen(GameEventManager::MulliganStarted, &MulliganManager::OnMulliganStarted);
  Listen(GameEventManager::RivalMulliganEnded, &MulliganManager::OnRivalMulliganEnded);
  Listen(GameEventManager::GameEnd, &MulliganManager::OnGameEnd);
  Listen(GameEventManager::BotGameStarted, &MulliganManager::OnBotGameStarted);
}

void MulliganManager::OnMulliganStarted() {
  isOpen_ = true;
  isUserEnded = false;
  // The early flag is used up here, so it counts for one mulligan only. Without it, the reset of
  // isRivalEnded would lose a rival's end that came before the panel opened, and the wait would
  // not finish.
  isRivalEnded = std::exchange(rivalEndedEarly_, false) || isBotGame;
  // Displays left from an earlier mulligan would keep their slots taken, and FillEmptySlots deals
  // only into empty ones.
  for (const auto& display : Displays()) Remove(*display);
  ShowChoosing(true);
  whoStartsLabel->text = gm->IsUserTurn()
                             ? I18NDictionary::Get("info", "you_start", "YOU START")
                             : I18NDictionary::Get("info", "rival_starts", "RIVAL WILL START");
  mulliganContainer->SetActive(true);
  StartRoutine(RunTimer());
  // Comes before FillEmptySlots, which draws from this player.
  gm->userPlayer->StartCardPool();
  FillEmptySlots();
  SetInteractableAllCards(true);
}

void MulliganManager::ShowChoosing(bool choosing) {
  continueButton->SetActive(choosing);
  initialHandText->SetActive(choosing);
  changeCardText->SetActive(choosing);
  waitingForRivalText->SetActive(!choosing);
  timeLeftLabel->GetObject().SetActive(false);
}

Routine MulliganManager::RunTimer() {
  mulliganStartedTime = Time::RealNow();
  while (!isUserEnded) {
    // With a limit of 10 and a display threshold of 5, nothing is shown until 5 seconds or less
    // remain; 4.9 is then shown as 4', since the cast drops the fraction. The check runs about
    // once a second, so the end can come slightly after the limit.
    const float timeLeft = mulliganMaxTime - (Time::RealNow() - mulliganStartedTime);
    if (timeLeft <= 0) {
      MulliganEnd();
      co_return;
    }
    if (timeLeft <= mulliganShowTimeLeftTime) {
      timeLeftLabel->GetObject().SetActive(true);
      timeLeftLabel->text = fmt::format("{}'", static_cast<int>(timeLeft));
    }
    co_await Seconds(1);
  }
}

// Returns the new cards.
std::vector<Handle<MulliganDisplay>> MulliganManager::FillEmptySlots() {
  // Each card placed takes a slot, so the loops end after at most three player cards and two magic
  // cards, or sooner when no card can be had.
  std::vector<Handle<MulliganDisplay>> placed;
  while (const auto display = PlacePlayerCard()) placed.push_back(display);
  while (const auto display = PlaceMagicCard()) placed.push_back(display);
  return placed;
}

Handle<MulliganDisplay> MulliganManager::PlacePlayerCard() {
  const Handle<Object> position = GetEmptySlot();
  // The slot is checked before drawing, so no card is taken from the player without a place to put
  // it.
  const CardRef card = position ? gm->userPlayer->DrawCard() : nullptr;
  if (!card) return nullptr;
  auto& display = PlaceDisplay<MulliganCard>(cardBigPrefab, *position, kPlayerCardScale);
  display.Init(card);
  return display;
}

Handle<MulliganDisplay> MulliganManager::PlaceMagicCard() {
  const Handle<Object> position = GetEmptyMagicSlot();
  if (!position) return nullptr;
  const Handle<CardMagic> card = gm->handManager->CreateRandomMagic(*gm->userPlayer);
  if (!card) return nullptr;
  auto& display = PlaceDisplay<MulliganMagicCard>(magicCardPrefab, *position, kMagicCardScale);
  display.Init(*card);
  // Noted at once, so that the next pass of the loop in FillEmptySlots does not choose the same
  // magic card again.
  gm->handManager->AddMagicToUsed(card->data->id);
  return display;
}

void MulliganManager::MulliganEnd() {
  // The timer and the user can both get here; whichever comes second changes nothing, so the swap
  // runs once.
  if (!isOpen_ || isUserEnded) return;
  timeMulliganEnded = Time::RealNow();
  isUserEnded = true;
  ShowChoosing(false);
  SetInteractableAllCards(false);
  SwapDiscardedCards();
  StartRoutine(WaitForExchange());
}

void MulliganManager::SwapDiscardedCards() {
  StartRoutine(Exchange());
}

// The swap is announced once, as the marked cards leave.
Routine MulliganManager::Exchange() {
  if (AnyCardToDiscard()) GameEventManager::MulliganCardSwapEvent();
  MoveMarkedCardsAway();
  co_await Seconds(kLeaveSeconds);
  for (const auto& display : Displays()) {
    if (display->isDiscarded) Remove(*display);
  }
  co_await Seconds(kStepSeconds);
  // The list now holds just the magic cards that stayed. The exchanged ones are no longer skipped
  // and may be drawn again, while a kept one is not dealt twice. It is emptied after the refill so
  // that it does not limit later draws.
  gm->handManager->ResetMagicsWithException(GetHandMagicTypes());
  co_await Seconds(kStepSeconds);
  const auto newCards = FillEmptySlots();
  for (const auto& display : newCards) display->MoveIn();
  gm->handManager->ResetMagicsUsed();
}

Routine MulliganManager::WaitForExchange() {
  animationInProgress = true;
  co_await Seconds(kExchangeSeconds);
  // Must be cleared before CheckMulliganEnd, which otherwise returns at once. If the rival is
  // still choosing, the panel stays open until OnRivalMulliganEnded checks again.
  animationInProgress = false;
  gm->UserMulliganEnded();
  CheckMulliganEnd();
}

void MulliganManager::OnRivalMulliganEnded() {
  // A rival whose device is ahead can be done before this panel has opened.
  rivalEndedEarly_ = !isOpen_;
  isRivalEnded = true;
  CheckMulliganEnd();
}

void MulliganManager::OnBotGameStarted() {
  isBotGame = true;
  isRivalEnded = true;
  CheckMulliganEnd();
}

// During the exchange nothing closes; its end checks again.
void MulliganManager::CheckMulliganEnd() {
  // Close clears isOpen_, so later calls stop here and the end is announced once per mulligan.
  if (!isOpen_ || !isRivalEnded || !isUserEnded || animationInProgress) return;
  Close();
  GameEventManager::MulliganEndEvent();
}

void MulliganManager::OnGameEnd() {
  // Stops the timer and a running exchange, which would otherwise go on dealing cards or end the
  // mulligan after the game is over. No end event is raised on this path.
  StopAllRoutines();
  Close();
}

void MulliganManager::Close() {
  isOpen_ = false;
  mulliganContainer->SetActive(false);
}

void MulliganManager::SetInteractableAllCards(bool interactable) {
  try {
    // A failure is logged and leaves the remaining displays as they were, but the mulligan itself
    // goes on.
    for (const auto& display : Displays()) display->SetInteractable(interactable);
  } catch (const std::exception& failure) {
    LogInfo("{}", failure.what());
  }
}

void MulliganManager::MoveMarkedCardsAway() {
  try {
    for (const auto& display : Displays()) display->MoveAway();
  } catch (const std::exception& failure) {
    LogError("Exception caught: {}", failure.what());
  }
}

std::vector<Handle<MulliganDisplay>> MulliganManager::Displays() const {
  return DisplaysIn<MulliganDisplay>({cardSlot1, cardSlot2, cardSlot3, magicSlot1, magicSlot2});
}

std::vector<CardRef> MulliganManager::GetHandCards() const {
  std::vector<CardRef> cards;
  for (const auto& display : DisplaysIn<MulliganCard>({cardSlot1, cardSlot2, cardSlot3})) {
    cards.push_back(display->cd);
  }
  return cards;
}

std::vector<Handle<CardMagic>> MulliganManager::GetHandMagicCards() const {
  std::vector<Handle<CardMagic>> cards;
  for (const auto& display : DisplaysIn<MulliganMagicCard>({magicSlot1, magicSlot2})) {
    cards.push_back(display->card);
  }
  return cards;
}

std::vector<int> MulliganManager::GetHandMagicTypes() const {
  std::vector<int> ids;
  // PlaceMagicCard gives each magic display its card, so the handle is used without a check.
  for (const auto& card : GetHandMagicCards()) ids.push_back(card->data->id);
  return ids;
}

bool MulliganManager::AnyCardToDiscard() const {
  return std::ranges::any_of(Displays(), [](const auto& display) { return display->isDiscarded; });
}

Handle<Object> MulliganManager::GetEmptySlot() const {
  return FirstEmptySlot({cardSlot1, cardSlot2, cardSlot3});
}

Handle<Object> MulliganManager::GetEmptyMagicSlot() const {
  return FirstEmptySlot({magicSlot1, magicSlot2});
}

}  // namespace kv

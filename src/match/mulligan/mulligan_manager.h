// The screen before each half on which the user exchanges cards of the opening hand.
#pragma once

#include <vector>

#include "core/cards/card_ref.h"
#include "platform/scene/scenes.h"

namespace kv {

class CardMagic;
class GameManager;
class Label;
class MulliganDisplay;

class MulliganManager : public Component {
public:
  // Wired by the scene.
  Handle<GameManager> gm;
  Handle<Object> mulliganContainer;
  Handle<Object> continueButton;
  Handle<Object> waitingForRivalText, initialHandText, changeCardText;
  Handle<Label> timeLeftLabel, whoStartsLabel;
  Template cardBigPrefab, magicCardPrefab;
  Handle<Object> cardSlot1, cardSlot2, cardSlot3;
  Handle<Object> magicSlot1, magicSlot2;
  float mulliganMaxTime = 10;
  float mulliganShowTimeLeftTime = 5;

  bool isRivalEnded = false;
  bool isUserEnded = false;
  bool isBotGame = false;
  bool animationInProgress = false;
  // Both in real seconds since the program started.
  float mulliganStartedTime = 0;
  float timeMulliganEnded = 0;

  void OnEnable() override;

  // The user is done choosing.
  void MulliganEnd();
  void SwapDiscardedCards();
  // From now on no mulligan waits for the rival, not even one that is running.
  void OnBotGameStarted();

  // In the order of the slots.
  std::vector<CardRef> GetHandCards() const;
  std::vector<Handle<CardMagic>> GetHandMagicCards() const;
  std::vector<int> GetHandMagicTypes() const;
  bool AnyCardToDiscard() const;
  Handle<Object> GetEmptySlot() const;
  Handle<Object> GetEmptyMagicSlot() const;

private:
  void OnMulliganStarted();
  void OnRivalMulliganEnded();
  void OnGameEnd();

  std::vector<Handle<MulliganDisplay>> Displays() const;
  std::vector<Handle<MulliganDisplay>> FillEmptySlots();
  Handle<MulliganDisplay> PlacePlayerCard();
  Handle<MulliganDisplay> PlaceMagicCard();
  void ShowChoosing(bool choosing);
  void SetInteractableAllCards(bool interactable);
  void MoveMarkedCardsAway();

  Routine RunTimer();
  Routine Exchange();
  Routine WaitForExchange();
  void CheckMulliganEnd();
  void Close();

  bool isOpen_ = false;
  bool rivalEndedEarly_ = false;
};

}  // namespace kv

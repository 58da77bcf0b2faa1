// The lineup screen: shows the whole collection, swaps cards into the lineup and starts upgrades.
#pragma once

#include <string>
#include <vector>

#include "core/cards/collection_manager.h"
#include "platform/base/color.h"
#include "platform/scene/scenes.h"

namespace kv {

class Label;
class LineupCard;
class LineupPlayerPopUp;
class LineupServices;
class MenuSection;
class ScrollView;

class LineUpManager : public Component {
public:
  static constexpr int MaxPlayerCards = CollectionManager::kLineupPlayers;
  static constexpr int MaxMagicCards = CollectionManager::kLineupMagics;

  static inline Handle<LineUpManager> instance;
  static inline Handle<Object> lastPanelActivated;  // The buttons that are open.
  // The backend has yet to confirm the lineup. Like the lineup itself, this outlives the scene.
  static inline bool lineupChanged = false;

  // Wired by the scene.
  Template cardLineup, cardLocked;
  Handle<Object> lineupGrid, lineupMagicGrid, unlockedGrid, lockedGrid;
  Handle<Label> energy, numberOfCards;
  Handle<LineupPlayerPopUp> playerInfoPopUp;
  Handle<Object> playerInfoNotOwned, popUpBlackBg, notEnoughCashPopUp;
  Handle<ScrollView> scroll;
  // By rarity: four tints of a magic card's border, then four outlines of a level label.
  std::vector<Color> colors;

  Handle<CollectionManager> cm;
  Handle<LineupServices> servicesLineup;
  // The card that waits for a swap.
  Handle<Object> firstCardToChange;
  int FirstCardPos = 0;
  bool FirstCardPlayer = false;
  std::string Order;
  Handle<Object> CardPressed;  // The widget whose details were opened last.
  Handle<Object> skillInfoPopUp;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  // Builds all widgets anew.
  void RefreshLineup();
  Handle<LineupCard> GetCardById(int id) const;
  Color LevelOutline(CardRarity rarity) const;

  void OpenInfoNotOwned(const CardRef& cd);
  void HideCardDetails();
  // The pop-up for missing cash.
  void OpenPopUpResources();
  void ClosePopUpResources();
  void ClosePopUpAndGoShop();

  // For the lineup tutorial.
  void SetBlockCards(bool blocked);
  Handle<LineupCard> GetNotLinedUpCard() const;
  Handle<LineupCard> GetUnblockedCard() const;

private:
  // The grids, in line_up_manager_grids.cpp.
  void createCards();
  void CreateWidget(const CardRef& card);
  Object& LineupGridOf(bool isPlayer) const;
  CardMap& LineupOf(bool isPlayer) const;
  std::vector<Handle<LineupCard>> OwnedWidgets() const;
  void UpdateText();
  void CalculateEnergy() { UpdateText(); }
  std::string GetEnergyAverage() const;
  void SortCardBy(const std::string& order);
  void OrderLineup();
  void RefillWidget(const CardRef& cd);
  void OnCardLevelUpDidFinish(const CardRef& cd, int /*exp*/) { RefillWidget(cd); }
  void OnCardDonatedDidFinish(const CardRef& cd, int /*cash*/, int /*exp*/) { RefillWidget(cd); }
  void OnCardDonationReceivedDidFinish(const CardRef& cd, int /*amount*/) { RefillWidget(cd); }
  void OnCardUpdateDidFinish(const CardRef& cd);

  void OnClickCard(Object& card, int position);
  void activeButtons(LineupCard& card);
  void ChangingCards(Object& card, int position);
  void Addcard(LineupCard& card);
  void ChangePositions(LineupCard& leaving, int secondPos);
  void ImprovingCards(LineupCard& card);
  void RequestUpgrade(const CardData& card);
  void deactivateLastPanel();
  void ShowingPopUp(Object& skillInfo);
  void HidingPopUp(Object& skillInfo);
  bool WasPressedOutsidePanel() const;
  bool IsOver(const Object& panel) const;
  void OnSectionLoaded();
  void OnSectionUnLoaded(MenuSection& section);
};

}  // namespace kv

// What the lineup screen's four grids and two counters hold.
#include "collection/lineup/card_order.h"
#include "collection/lineup/line_up_manager.h"
#include "collection/lineup/lineup_card.h"
#include "collection/lineup/locked_cards.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

CardList WholeCollection(const CollectionManager& store) {
  // A list of its own, so adding the magic cards leaves the store's list as it is.
  CardList cards = store.GetAllPlayers();
  for (const CardRef& card : store.GetAllMagicCards()) cards.push_back(card);
  return cards;
}

}  // namespace

void LineUpManager::createCards() {
  for (const CardRef& card : WholeCollection(*cm)) CreateWidget(card);
}

// Owned cards get a LineupCard, in the lineup grid of their kind or in the unlocked grid. The
// others get a LockedCards in the locked grid, which is why OwnedWidgets leaves that grid out.
void LineUpManager::CreateWidget(const CardRef& card) {
  if (card->owned) {
    Object& grid = card->linedUp ? LineupGridOf(card->isPlayer) : *unlockedGrid;
    Instantiate(cardLineup, grid).Get<LineupCard>()->Init(card);
  } else if (card->isPlayer) {
    Instantiate(cardLocked, lockedGrid).Get<LockedCards>()->InitCard(card);
  } else {
    Instantiate(cardLocked, lockedGrid).Get<LockedCards>()->InitMagicCard(card);
  }
}

// The grids are emptied first, or each card would show twice. The unlocked grid keeps the order of
// creation until SortCardBy runs.
void LineUpManager::RefreshLineup() {
  for (const auto& grid : {lineupGrid, lineupMagicGrid, unlockedGrid, lockedGrid}) {
    grid->DestroyChildren();
  }
  createCards();
  OrderLineup();
  OrderLockedByArena(*lockedGrid);
}

Object& LineUpManager::LineupGridOf(bool isPlayer) const {
  return isPlayer ? *lineupGrid : *lineupMagicGrid;
}

CardMap& LineUpManager::LineupOf(bool isPlayer) const {
  return isPlayer ? cm->lineupCards : cm->lineupMagicCards;
}

std::vector<Handle<LineupCard>> LineUpManager::OwnedWidgets() const {
  std::vector<Handle<LineupCard>> widgets;
  for (const auto& grid : {unlockedGrid, lineupGrid, lineupMagicGrid}) {
    for (const auto& child : grid->Children()) widgets.push_back(child->Get<LineupCard>());
  }
  return widgets;
}

Handle<LineupCard> LineUpManager::GetCardById(int id) const {
  for (const auto& widget : OwnedWidgets()) {
    if (widget->cd->id == id) return widget;
  }
  return nullptr;
}

// A card without an owned widget, such as one still in the locked grid, is passed over;
// RefreshLineup is what builds widgets.
void LineUpManager::RefillWidget(const CardRef& cd) {
  if (const auto widget = GetCardById(cd->id)) widget->Init(cd);
}

void LineUpManager::OnCardUpdateDidFinish(const CardRef& cd) {
  RefillWidget(cd);
  UpdateText();
}

void LineUpManager::UpdateText() {
  energy->text = GetEnergyAverage();
  numberOfCards->text = fmt::format("{}/{}", cm->GetNumOwnedPlayers() + cm->GetNumOwnedMagics(),
                                    cm->collectionCards.Size() + cm->collectionMagicCards.Size());
}

// In whole tenths, so that a half always rounds up.
std::string LineUpManager::GetEnergyAverage() const {
  int mana = 0;
  int count = 0;
  for (const CardRef& card : WholeCollection(*cm)) {
    if (!card->linedUp) continue;
    mana += card->mana;
    ++count;
  }
  // Adding half the count before dividing rounds the result: 15 mana on 4 cards gives (150 + 2) /
  // 4 = 38, shown as 3.8. An empty lineup shows 0.0 instead of dividing by zero.
  const int tenths = count > 0 ? (10 * mana + count / 2) / count : 0;
  return fmt::format("{}.{}", tenths / 10, tenths % 10);
}

// The lineup grids stay ordered by mana whatever is asked. Order is kept so that swaps and
// upgrades can repeat it; `order` is then Order itself, which the assignment allows. An unknown
// name leaves the unlocked grid alone.
void LineUpManager::SortCardBy(const std::string& order) {
  OrderLineup();
  Order = order;
  if (Order == "type") OrderByType(*unlockedGrid);
  if (Order == "level") OrderByLevel(*unlockedGrid);
  if (Order == "mana") OrderByMana(*unlockedGrid);
  if (Order == "rarity") OrderByRarity(*unlockedGrid);
}

void LineUpManager::OrderLineup() {
  OrderByMana(*lineupGrid);
  OrderByMana(*lineupMagicGrid);
}

// The outlines follow the four border tints: a rarity value of 1 reads index 4, and 4 reads index
// 7. If `colors` is too short, at() throws.
Color LineUpManager::LevelOutline(CardRarity rarity) const {
  constexpr int kFirstOutline = 4;
  return colors.at(kFirstOutline + static_cast<int>(rarity) - 1);
}

// Widgets built later start unblocked, so this must be repeated after a RefreshLineup.
void LineUpManager::SetBlockCards(bool blocked) {
  for (const auto& widget : OwnedWidgets()) widget->blocked = blocked;
}

Handle<LineupCard> LineUpManager::GetNotLinedUpCard() const {
  if (unlockedGrid->ChildCount() == 0) return nullptr;
  return unlockedGrid->Child(0).Get<LineupCard>();
}

Handle<LineupCard> LineUpManager::GetUnblockedCard() const {
  for (const auto& widget : unlockedGrid->GetAllInChildren<LineupCard>(true)) {
    if (!widget->blocked) return widget;
  }
  return nullptr;
}

}  // namespace kv

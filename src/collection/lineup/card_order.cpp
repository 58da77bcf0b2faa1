/*
 * Sorts the card widgets under a grid by a rank, highest first, with the cheaper card first among
 * equals. PutHighestFirst sorts a list of the widgets, then moves their objects one by one in that
 * order, so the scene follows the list.
 */
#include "collection/lineup/card_order.h"

#include "collection/lineup/lineup_card.h"
#include "collection/lineup/locked_cards.h"
#include "core/cards/card_data.h"
#include "platform/scene/object.h"

namespace kv {
namespace {

// An exchange sort: unlike any library sort, it leaves equal cards where players are used to them.
template <typename Widget>
void PutHighestFirst(Object& grid, int (*rank)(const CardData&)) {
  auto widgets = grid.GetAllInChildren<Widget>(true);
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    for (std::size_t j = i + 1; j < widgets.size(); ++j) {
      // Read anew on each pass, because a swap changes which card stands at i.
      const CardData& a = *widgets[i]->cd;
      const CardData& b = *widgets[j]->cd;
      // With equal ranks, mana 4 before mana 2 is swapped; equal mana is not.
      if (rank(a) < rank(b) || (rank(a) == rank(b) && b.mana < a.mana)) {
        std::swap(widgets[i], widgets[j]);
      }
    }
  }
  for (const auto& widget : widgets) widget->GetObject().MoveToFront();
}

}  // namespace

void OrderByMana(Object& grid) {
  // A constant rank makes every pair a tie, so mana alone decides.
  PutHighestFirst<LineupCard>(grid, [](const CardData&) { return 0; });
}

void OrderByLevel(Object& grid) {
  PutHighestFirst<LineupCard>(grid, [](const CardData& card) { return card.lvl; });
}

void OrderByRarity(Object& grid) {
  PutHighestFirst<LineupCard>(grid,
                              [](const CardData& card) { return static_cast<int>(card.rarity); });
}

void OrderByType(Object& grid) {
  OrderByMana(grid);
  // Moved in their mana order, so the magic cards stay sorted within their own group.
  for (const auto& widget : grid.GetAllInChildren<LineupCard>(true)) {
    if (!widget->cd->isPlayer) widget->GetObject().MoveToFront();
  }
}

void OrderLockedByArena(Object& grid) {
  PutHighestFirst<LockedCards>(grid, [](const CardData& card) { return card.unlockDivision; });
}

}  // namespace kv

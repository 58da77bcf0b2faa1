/*
 * Sorts the collection by the next order of a fixed cycle on each click, and shows that order's
 * name on the button.
 */
#include "collection/lineup/sorting_button.h"

#include <array>

#include "core/areas/area_links.h"
#include "core/events/line_up_event_manager.h"
#include "core/translations/i18n.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

struct Step {
  std::string_view order;
  const char* key;
  const char* next;
};

// Each `next` must be the `order` of some entry, or UpdateLabel would find no step and the cycle
// would stop there.
constexpr std::array<Step, 4> kCycle{{{"level", "sort_level", "mana"},
                                      {"mana", "sort_energy", "rarity"},
                                      {"rarity", "sort_rarity", "type"},
                                      {"type", "sort_type", "level"}}};

}  // namespace

void SortingButton::OnStart() {
  text = GetObject().GetInChildren<Label>();
  order = kCycle.front().order;
  LineUpEventManager::SortCardEvent(order);
  UpdateLabel();
}

void SortingButton::Click() {
  if (AreaLinks::Call(AreaLinks::lineupTutorialInProgress)) return;
  LineUpEventManager::SortCardEvent(order);
  LineUpEventManager::DeactivatePanelEvent();
  UpdateLabel();
}

// Must follow SortCardEvent, since it moves `order` on: at the start the cards are sorted by level
// and labelled so, and `order` becomes mana for the first click.
void SortingButton::UpdateLabel() {
  const auto* step = std::ranges::find(kCycle, order, &Step::order);
  if (step == kCycle.end()) return;
  text->GetObject().Get<I18N>()->setKey(step->key);
  order = step->next;
}

}  // namespace kv

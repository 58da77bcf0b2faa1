/*
 * Draws one goalkeeper's cell and passes a tap on it to the selector. The selector stores the
 * choice and redraws every cell in the grid, this one included.
 */
#include "home/keepers/keeper_grid_item.h"

#include "core/events/event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "home/keepers/keeper_selector_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void KeeperGridItem::Init(int keeperId, std::string name, bool isSelected) {
  id = keeperId;
  nameKeeper = std::move(name);
  selected = isSelected;
  UpdateInterface();
}

void KeeperGridItem::SetSelected(bool isSelected) {
  selected = isSelected;
  Find<KeeperSelectorManager>()->UpdateKeepersInterface(id);
  // Sent last, because listeners such as KeeperSummary read the id that the selector has just
  // stored.
  EventManager::KeeperUpdatedEvent();
}

void KeeperGridItem::UpdateInterface() {
  face->sprite = CardImageHelper::GetKeeperSprite(id);
  selectedImageBg->sprite = selected ? selectedSprite : unSelectedSprite;
  // Two labels hold the same name in different styles, and exactly one is visible.
  selectedTextBg->GetObject().SetActive(selected);
  keeperSelectedName->GetObject().SetActive(selected);
  keeperName->GetObject().SetActive(!selected);
  keeperSelectedName->text = nameKeeper;
  keeperName->text = nameKeeper;
}

}  // namespace kv

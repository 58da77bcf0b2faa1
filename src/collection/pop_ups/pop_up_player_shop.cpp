/*
 * Fills one of two card faces, player or magic, and shuts the pop-up again. Init stores the card
 * in `cd`, which ShowPlayerInfo later reads, so Init has to come first. Init also blocks section
 * swiping, and CloseThis allows it again.
 */
#include "collection/pop_ups/pop_up_player_shop.h"

#include "collection/card_captions.h"
#include "collection/lineup/line_up_manager.h"
#include "collection/lineup_services.h"
#include "core/events/home_event_manager.h"
#include "core/sections/section_manager.h"
#include "core/translations/i18n.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

// The card must not be null, as it is dereferenced at once.
void PopUpPlayerShop::Init(const CardRef& card) {
  SectionManager::canSwipeSection = false;
  cd = card;
  popUpPlayer->SetActive(cd->isPlayer);
  popUpSkill->SetActive(!cd->isPlayer);
  ShowCardHeadings(*cd, *title, *playerType, *playerRarity);
  description->text = cd->description;
  if (cd->isPlayer) {
    FillPlayer();
  } else {
    FillMagic();
  }
}

void PopUpPlayerShop::FillPlayer() {
  player.ShowPlayer(*cd);
}

void PopUpPlayerShop::FillMagic() {
  magic.ShowMagic(*cd);
  magic.TintMagicBorder(*cd, colors);
}

void PopUpPlayerShop::CloseThis() {
  HomeEventManager::PopupEvent();
  GetObject().SetActive(false);
  SectionManager::canSwipeSection = true;
  // The dark backdrop belongs to LineUpManager, so hiding this object alone would leave it on
  // screen.
  LineUpManager::instance->popUpBlackBg->SetActive(false);
}

void PopUpPlayerShop::ShowPlayerInfo() {
  Find<LineupServices>()->GetCardLevels(cd->id, cd->Type());
}

}  // namespace kv

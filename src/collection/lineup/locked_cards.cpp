/*
 * Fills the widget of a locked card with a player's or a magic card's picture, and opens the
 * card's info through LineUpManager.
 */
#include "collection/lineup/locked_cards.h"

#include "collection/lineup/line_up_manager.h"
#include "core/areas/area_links.h"
#include "core/pictures/card_image_helper.h"
#include "core/translations/division_texts.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

// Expects a fresh widget: the pictures that InitMagicCard hides, such as the shirt, are not shown
// again here.
void LockedCards::InitCard(const CardRef& card) {
  face->sprite = CardImageHelper::GetPlayerSprite(card->id);
  face->GetObject().SetActive(true);
  magicImage->GetObject().SetActive(false);
  Keep(card);
}

void LockedCards::InitMagicCard(const CardRef& card) {
  magicImage->sprite = CardImageHelper::GetMagicImage(card->id);
  magicImage->GetObject().SetActive(true);
  for (const auto& picture : {face, shirt, attack, defense, bg, bgRarity}) {
    picture->GetObject().SetActive(false);
  }
  Keep(card);
}

// Both ways of filling end here, because OpenInfo later hands on the card that is kept.
void LockedCards::Keep(const CardRef& card) {
  cd = card;
  unlockDivision->text = DivisionCaption(cd->unlockDivision);
}

void LockedCards::OpenInfo() {
  // The tutorial's cover would lie over the button that closes the card's levels.
  if (!LineUpManager::instance || AreaLinks::Call(AreaLinks::lineupTutorialInProgress)) return;
  LineUpManager::instance->popUpBlackBg->SetActive(true);
  LineUpManager::instance->OpenInfoNotOwned(cd);
}

}  // namespace kv

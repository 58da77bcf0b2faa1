/*
 * Draws one part of the special offer, which may be coins, cash or a box, and opens the box pop-up
 * for the last of these. Init picks one build method by type, and each of them ends in Show.
 */
#include "economy/shop/offer_item.h"

#include "core/display/display.h"
#include "core/pictures/card_image_helper.h"
#include "core/translations/i18n_dictionary.h"
#include "core/translations/translater.h"
#include "economy/shop/shop_manager.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void OfferItem::Init(const Json& item) {
  // Kept first, since the build methods read from it, and OpenPopUpBox does so again later.
  data = item;
  type = OfferItemType{item["type"].RequiredInt()};
  // A type that matches none of the three leaves the pictures and texts untouched.
  if (type == OfferItemType::coins) BuildCoins();
  if (type == OfferItemType::cash) BuildCash();
  if (type == OfferItemType::box) BuildBox();
}

void OfferItem::BuildCoins() {
  Show(CardImageHelper::GetCoinsImage(data["id"].RequiredInt()), data["amount"].Text());
}

void OfferItem::BuildCash() {
  Show(CardImageHelper::GetCashImage(data["id"].RequiredInt()), data["amount"].Text());
}

void OfferItem::BuildBox() {
  bt = BoxType{data["id"].RequiredInt()};
  const std::string division = I18NDictionary::Find("info", "user_division").value_or("");
  Show(CardImageHelper::GetBox(bt), division + " " + data["division"].Text());
}

void OfferItem::Show(Sprite picture, std::string amount) {
  mainImage->sprite = std::move(picture);
  // Box and currency names come in the dictionary's form, like the shop's other box names.
  itemName->text = Translater::Translate(data["name"].Text());
  itemAmount->text = std::move(amount);
}

void OfferItem::OpenPopUpBox() {
  const auto shop = Find<ShopManager>();
  // Coins and cash have no pop-up, and without a shop in the scene there is nothing to open it.
  if (type != OfferItemType::box || !shop) return;
  BoxData box = BoxData::ReadDisplayBox(data, data["level"].Int(), 0);
  // Translated before the pop-up gets it; the box is a local record, so the stored data keeps its
  // original names.
  Translater::TranslateBox(box);
  DisableSwipe();
  shop->LoadPopUpBox(nullptr, box, CardImageHelper::GetBox(bt), true, box.division);
}

}  // namespace kv

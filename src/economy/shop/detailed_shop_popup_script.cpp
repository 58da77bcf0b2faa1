/*
 * Fills the shop's card pop-up from a shop tile. The two load methods draw the large card, copy
 * its pictures to the small ones and then hand over to ShowTerms, which sets prices, level bar and
 * purchase message for both kinds. One pop-up serves both, so each load also switches the previews
 * and clears what the last one left.
 */
#include "economy/shop/detailed_shop_popup_script.h"

#include "collection/card_captions.h"
#include "core/display/display.h"
#include "core/pictures/card_image_helper.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/user.h"
#include "economy/shop/shop_item.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr Color kRedShadow = Color::Hex(0x702A22);
constexpr Color kWhiteShadow = Color::Hex(0x054163);

// The small cards show what the large one does.
void CopyPicture(const Image& main, const DetailedShopPopupScript::Images& extras) {
  for (const auto& extra : extras) extra->sprite = main.sprite;
}

}  // namespace

void DetailedShopPopupScript::LoadPopUpPlayer(const ShopItem& item, bool bought) {
  const CardData& cd = *item.cd;
  player.ShowPlayer(cd);
  // The copies take whatever sprites the large card has at this moment, so it must be drawn first.
  CopyPicture(*player.face, extraPlayerImages);
  CopyPicture(*player.rarityBG, extraplayerRarityBG);
  CopyPicture(*player.borderCard, extraplayerRarityBorder);
  maxPriceText->text = TimesText(item.max_cards);
  ShowTerms(item, std::to_string(item.max_cards), bought);
}

void DetailedShopPopupScript::LoadPopUpMagic(const ShopItem& item, bool bought) {
  const CardData& cd = *item.cd;
  magic.ShowMagic(cd);
  // Set before the copying below, which would otherwise give the small cards the previous border.
  magic.borderCard->sprite = CardImageHelper::GetRarityBorderImages(cd.rarity);
  CopyPicture(*magic.magicCardBG, extraMagicMainImages);
  CopyPicture(*magic.borderCard, extraMagicRarities);
  maxPriceText->text = GroupedText(item.max_cards);
  ShowTerms(item, GroupedText(item.max_cards), bought);
}

void DetailedShopPopupScript::ShowTerms(const ShopItem& item, const std::string& bundleSize,
                                        bool bought) {
  const CardData& cd = *item.cd;
  // Exactly one preview is active, whichever card was shown before.
  playerCardPreview->SetActive(cd.isPlayer);
  magicCardPreview->SetActive(!cd.isPlayer);
  // The text comes from the tile's own label, while the colour further down is chosen from the
  // numeric price.
  singlePrice->text = item.price->text;
  maxPrice->text = GroupedText(item.max_cards_price);
  maxPriceBuyButtonText->text =
      I18NDictionary::Get("buttons", "button_buy", "Buy") + " " + bundleSize;
  levelBarValue->text = CopiesText(cd.repeatedCount, cd);
  setRarity(cd);
  setPriceColors(item.playerPur.value().price, item.max_cards_price);
  ShowReceived(cd, bought);
}

void DetailedShopPopupScript::ShowReceived(const CardData& cd, bool bought) {
  // Cleared even when nothing was bought, so the message of an earlier purchase does not stay on
  // the next card.
  receivedText->text.clear();
  if (!bought) return;
  receivedText->text = I18NDictionary::Get("shop", "you_received", "You received ") + cd.name;
  GetObject().Get<Animator>()->SetTrigger("animate_buy_player");
}

// The two prices are judged separately, and cash equal to a price is enough: with 100 cash, a
// price of 100 shows as affordable and 101 as red.
void DetailedShopPopupScript::setPriceColors(int price, int max_card_price) {
  (User::cash < price ? SetPriceLabelRed : SetPriceLabelCanBuy)(*singlePrice);
  (User::cash < max_card_price ? SetPriceLabelRed : SetPriceLabelCanBuy)(*maxPrice);
}

void DetailedShopPopupScript::setRarity(const CardData& cd) {
  ChooseLevelBar(*levelBarImage, cd);
  levelBarImage->fillAmount = CopiesFill(cd.repeatedCount, cd);
}

void DetailedShopPopupScript::SetPriceLabelRed(Label& label) {
  ShopItem::SetPriceLabelRed(label);
  // Set after the shop's shared colouring, so this outline is the one that stays.
  label.style.outlineColor = kRedShadow;
}

void DetailedShopPopupScript::SetPriceLabelCanBuy(Label& label) {
  ShopItem::SetPriceLabelCanBuy(label);
  label.style.outlineColor = kWhiteShadow;
}

}  // namespace kv

/*
 * Shows one thing for sale in a shop tile and reacts to a tap on it. An Init method copies the
 * item into the tile and fills its labels and pictures; the matching openPopUp method then records
 * the kind in typeItem and hands the tile to ShopManager, whose buy buttons read the item back
 * from it. Coin packs and video cards open no pop-up and go straight to ShopServices.
 */
#include "economy/shop/shop_item.h"

#include "core/ads/ads_config.h"
#include "core/display/display.h"
#include "core/pictures/card_image_helper.h"
#include "core/sections/section_manager.h"
#include "core/translations/i18n.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/user.h"
#include "economy/shop/shop_manager.h"
#include "economy/shop/shop_services.h"
#include "integrations/ads/video_ads_kvq.h"
#include "match/skills/skill.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void ShopItem::OnCreate() {
  manager = Find<ShopManager>();
}

void ShopItem::InitCard(const PlayerPurchasable& player, CardRef card, bool isPlayer) {
  // A video card is on sale only while the ads configuration allows it. Otherwise the tile is
  // hidden and keeps the data of its former card.
  const bool isOnSale = !player.isVideo || AdsConfig::isPlayerByVideoActive;
  GetObject().SetActive(isOnSale);
  if (!isOnSale) return;
  cd = std::move(card);
  playerPur = player;
  max_cards = player.max_cards;
  max_cards_price = player.max_cards_price;

  ShowPicture(isPlayer);
  nameItem->text = cd->name;
  playerMana->SetNumber(cd->mana);
  playerLevel->setKey("user_level", std::to_string(cd->lvl));
  playerRepeated->text = CopiesText(cd->repeatedCount, *cd);
  checkRarity(*cd);
  ShowSkillIcon();

  ShowPrice(player.price, User::cash);
  // Has to follow ShowPrice, which writes the number into the same label.
  if (player.isVideo) price->text = I18NDictionary::Get("shop", "free", "GRATIS");
  icon->sprite = player.isVideo ? videoIcon : cashIcon;
  SetShown(buyBtn, !player.blocked);
  // A sold-out card stays in the grid, with the overlay shown and the button hidden.
  SetShown(soldOutOverlay, player.blocked);
}

void ShopItem::ShowPicture(bool isPlayer) {
  if (isPlayer) {
    playerFace->sprite = CardImageHelper::GetPlayerSprite(cd->id);
    playerAttack->SetNumber(cd->attack);
    playerDefense->SetNumber(cd->defense);
  } else {
    magicImage->sprite = CardImageHelper::GetMagicImage(cd->id);
    if (magicBorder) magicBorder->sprite = CardImageHelper::GetRarityMagicBorderImage(cd->rarity);
  }
  SetShown(playerFace, isPlayer);
  SetShown(playerBgRarity, isPlayer);
  // The numbers are hidden through their parent, so that whatever else it holds disappears with
  // them.
  SetShown(playerAttack->GetObject().Parent(), isPlayer);
  SetShown(playerDefense->GetObject().Parent(), isPlayer);
  SetShown(magicImage, !isPlayer);
  SetShown(magicBorder, !isPlayer);
}

void ShopItem::ShowSkillIcon() {
  if (!skillIcon) return;
  const bool hasEffects = cd->skill && !cd->skill->effectList.empty();
  // Without effects the old sprite stays in place, unseen because the icon is hidden.
  if (hasEffects) skillIcon->sprite = CardImageHelper::GetSkillIcon(*cd->skill);
  SetShown(skillIcon, hasEffects);
}

void ShopItem::checkRarity(const CardData& card) {
  playerBgRarity->sprite = CardImageHelper::GetRarityBg(card.rarity);
  ChooseLevelBar(*playerLevelBar, card);
  playerLevelBar->fillAmount = CopiesFill(card.repeatedCount, card);
  for (const auto& frame : levels) {
    frame->Get<Image>()->sprite = CardImageHelper::GetRarityLevelFrameImages(card.rarity);
  }
}

void ShopItem::InitBox(const BoxData& box) {
  bd = box;
  nameItem->text = bd.name;
  // On a box's tile this label holds the user's division and not a quantity.
  amount->text = DivisionText(User::userDivision);
  ShowPrice(bd.coinsPrice, User::coins);
  image->sprite = CardImageHelper::GetBox(bd.type);
}

void ShopItem::InitCashPurchasable(const CashPurchasable& data) {
  cashData = data;
  nameItem->text = data.name;
  amount->text = GroupedText(data.amount);
  ShowPrice(data.price, User::coins);
}

void ShopItem::InitCoinsPurchasable(const IAPProduct& prod) {
  productIAP = prod;
  nameItem->text = prod.name;
  amount->text = GroupedText(prod.coinsAmount);
  // The price is the store's finished text. There is no balance of real money to compare it with,
  // so ShowPrice is not used.
  price->text = prod.localizedPriceString;
}

// Chooses one of the two colour setters and calls it on the price label. A balance equal to the
// cost is enough: at a cost of 500, a balance of 500 gives white and 499 the unaffordable colour.
void ShopItem::ShowPrice(int cost, int balance) {
  price->text = GroupedText(cost);
  (balance < cost ? SetPriceLabelRed : SetPriceLabelCanBuy)(*price);
}

void ShopItem::SetPriceLabelRed(Label& label) {
  label.color = kUnaffordableColor;
}

void ShopItem::SetPriceLabelCanBuy(Label& label) {
  label.color = kWhite;
}

void ShopItem::openPopUpCard(bool bought) {
  if (!playerPur) return;
  // Leaves before swiping is switched off, since no pop-up follows whose closing would switch it
  // on again.
  if (playerPur->isVideo) {
    VideoAdsKVQ::instance->ShowAd("player_video", VideoAdType::BUY_PLAYER_SHOP);
    return Find<ShopServices>()->BuyCardVideo(cd->id, cd->rarity, cd->Type());
  }
  SectionManager::canSwipeSection = false;
  // closePopUp also undoes the line above by allowing swipes again, so a sold-out card does not
  // leave the sections locked.
  if (!cd || playerPur->blocked) return manager->closePopUp();
  typeItem = ShopItemType::Card;
  if (cd->isPlayer) {
    manager->LoadPopUpPlayer(*this, bought);
  } else {
    manager->LoadPopUpMagic(*this, bought);
  }
}

void ShopItem::openPopUpBox() {
  DisableSwipe();
  typeItem = ShopItemType::Box;
  // The -1 is never read: the division matters only for an offer's box, and for a tile's box the
  // pop-up shows the user's own.
  manager->LoadPopUpBox(this, bd, image->sprite, false, -1);
}

void ShopItem::openPopUpCash() {
  DisableSwipe();
  typeItem = ShopItemType::Cash;
  manager->LoadPopUpCash(*this);
}

// No pop-up of the game opens, so nothing would switch swiping on again: it stays on.
void ShopItem::openPopUpCoins() {
  if (productIAP) Find<ShopServices>()->InsertTemporalPayment(productIAP->GetSKU(), false);
}

}  // namespace kv

// The shop's pop-ups, and the purchases that their buttons make.
#include "collection/pop_ups/pop_up_player_shop.h"
#include "core/analytics/analytic_shop_event_manager.h"
#include "core/display/display.h"
#include "core/events/home_event_manager.h"
#include "core/sections/section_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/user.h"
#include "economy/shop/detailed_shop_popup_script.h"
#include "economy/shop/shop_item.h"
#include "economy/shop/shop_manager.h"
#include "economy/shop/shop_services.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

// The three pop-ups share one background, so opening one switches the other two off. The parts
// listed below appear for a cash pack only. The tile is remembered for the buy buttons; an offer's
// box passes none, which is how IsOffersBoxShown recognises it.
void ShopManager::ShowPopUp(const Handle<Object>& holder, Handle<ShopItem> item) {
  for (const auto& each : {popUpHolder, detailedPopUpHolder, boxPopUpHolder}) {
    each->SetActive(each == holder);
  }
  const bool isCashPack = holder == popUpHolder;
  SetShown(buyCash, isCashPack);
  SetShown(buyCoins, false);
  SetShown(popUpName, isCashPack);
  SetShown(popUpImage, isCashPack);
  SetShown(popUpAmountCash, isCashPack);
  popUpBG->SetActive(true);
  lastShopItem = item;
}

void ShopManager::LoadPopUpPlayer(ShopItem& item, bool bought) {
  // Kept for openPlayerInfo, which receives no tile of its own.
  cd = item.cd;
  ShowPopUp(detailedPopUpHolder, item);
  detailedPopUpHolder->Get<DetailedShopPopupScript>()->LoadPopUpPlayer(item, bought);
}

void ShopManager::LoadPopUpMagic(ShopItem& item, bool bought) {
  cd = item.cd;
  ShowPopUp(detailedPopUpHolder, item);
  detailedPopUpHolder->Get<DetailedShopPopupScript>()->LoadPopUpMagic(item, bought);
}

// Opens the card's pop-up again in its bought state after a purchase. The tile may have been
// hidden or given another card in the meantime, hence the comparison by id.
void ShopManager::ShowCardAsBought(const CardData& card) {
  const bool isStillThere = lastShopItem && lastShopItem->GetObject().IsActiveInScene() &&
                            lastShopItem->cd && lastShopItem->cd->id == card.id;
  // A video card is left out because openPopUpCard would start another video and another purchase
  // for it instead of showing a pop-up. InitCard sets the card and playerPur together, so value()
  // holds once cd is there.
  if (isStillThere && !lastShopItem->playerPur.value().isVideo) lastShopItem->openPopUpCard(true);
}

void ShopManager::LoadPopUpBox(Handle<ShopItem> item, const BoxData& bd, Sprite image,
                               bool isOfferPopUp, int division) {
  // An offer's box is only looked at, so the title, the buy button and the cancel button give way
  // to the note.
  for (const auto& part : {boxTitleHolder, boxBuyBtn, boxCancelBtn}) SetShown(part, !isOfferPopUp);
  SetShown(boxOfferNote, isOfferPopUp);
  ShowPopUp(boxPopUpHolder, item);
  popUpBoxImage->sprite = std::move(image);
  popUpBoxImage->GetObject().localScale = boxSize;
  popUpBoxName->text = bd.name;
  popUpBoxPrice->SetNumber(bd.coinsPrice);
  popUpBoxPrice->color = ColorOfCoinPrice(bd.coinsPrice);
  // An offer can hold a box of another division than the user's, so its caller passes the division
  // in.
  popUpBoxDivision->text = DivisionText(isOfferPopUp ? division : User::userDivision);
  popUpBoxCashAmount->text = bd.possibleCashPrize;
  popUpBoxCardsAmount->text = TimesText(bd.totalCards);
  ShowGuarantees(bd);
}

void ShopManager::ShowGuarantees(const BoxData& bd) {
  // A legendary guarantee stands alone; the others show beside each other.
  const int legendary = bd.GetPossibleCardPrizeByRarity(CardRarity::Legendary);
  // With guarantees of 1 legendary, 3 epic and 10 rare, only the legendary row shows; with 0, 3
  // and 10, the epic and rare rows both do.
  const int epic = legendary == 0 ? bd.GetPossibleCardPrizeByRarity(CardRarity::Epic) : 0;
  const int rare = legendary == 0 ? bd.GetPossibleCardPrizeByRarity(CardRarity::Rare) : 0;
  ShowGuarantee(amoutLegendaryHolder, popUpBoxAmountLegendaryCards, legendary);
  ShowGuarantee(amoutEpicHolder, popUpBoxAmountEpicCards, epic);
  ShowGuarantee(amoutRareHolder, popUpBoxAmountRareCards, rare);
  // The caption goes too when no row is left to stand under it.
  SetShown(guaranteesHolder, legendary > 0 || epic > 0 || rare > 0);
}

// The texts and sprites are copied from the tile as it looks now, so the tile has to be filled
// first. Only the colour is worked out anew, from the number in cashData, because the pop-up has
// its own pair of colours.
void ShopManager::LoadPopUpCash(ShopItem& item) {
  ShowPopUp(popUpHolder, item);
  popUpImage->sprite = item.image->sprite;
  popUpImage->GetObject().SetScale(1);
  popUpIconCash->sprite = item.icon->sprite;
  popUpName->text = item.nameItem->text;
  popUpAmountCash->text = item.amount->text;
  popUpPriceCash->text = item.price->text;
  popUpPriceCash->color = ColorOfCoinPrice(item.cashData.price);
}

Color ShopManager::ColorOfCoinPrice(int price) const {
  // A balance equal to the price counts as enough, as it does in the buy methods.
  return User::coins < price ? notEnoughResourceColor : canBuyColor;
}

// Only an offer's box has its pop-up without a tile.
bool ShopManager::IsOffersBoxShown() const {
  return popUpBG && popUpBG->IsActive() && boxPopUpHolder->IsActive() && !lastShopItem;
}

std::optional<ShopManager::Deal> ShopManager::DealInPopUp() const {
  // FillGrid hides the tiles it has no item for. A hidden tile therefore has no deal, although it
  // still holds its old data.
  if (!popUpBG->IsActive() || !lastShopItem || !lastShopItem->GetObject().IsActive()) return {};
  const ShopItem& tile = *lastShopItem;
  if (tile.typeItem == ShopItemType::Box) {
    // Boxes and cash packs leave the bundle fields at 0, so two of their deals can differ only in
    // id or price.
    return Deal{static_cast<int>(tile.bd.type), tile.bd.coinsPrice};
  }
  if (tile.typeItem == ShopItemType::Cash) return Deal{tile.cashData.id, tile.cashData.price};
  const PlayerPurchasable& card = tile.playerPur.value();
  // Neither kind has anything that a buy button could pay for, so there is no deal to keep true.
  if (card.blocked || card.isVideo) return {};
  return Deal{card.id, card.price, card.max_cards, card.max_cards_price};
}

// The buy buttons act on the tile, so the pop-up must never show anything else than the tile sells.
void ShopManager::KeepPopUpTrueTo(const Deal& shown) {
  const auto deal = DealInPopUp();
  // Another item or another price closes the pop-up, so that nobody pays a price that was not on
  // show. An item that is gone or sold out since has no deal and closes it too.
  if (!deal || deal->id != shown.id || deal->price != shown.price) {
    CloseAllPopUps();
  } else if (*deal != shown) {
    // Only the bundle has changed, and only cards have one, so this is a card's pop-up and can be
    // loaded again in place. A deal of card 7 at 50 with 10 copies for 450 is reloaded when the
    // bundle becomes 9 for 405, but closed when the 50 becomes 60.
    lastShopItem->openPopUpCard(false);
  }
}

void ShopManager::closePopUp() {
  SectionManager::canSwipeSection = true;
  // The player's details lie over the card's pop-up, so they go first and a second call hides the
  // background. The background holds the pop-ups, which disappear with it.
  SetShown(popUpPlayerInfo->IsActive() ? popUpPlayerInfo : popUpBG, false);
}

void ShopManager::CloseAllPopUps() {
  CloseNotEnoughResources();
  // Hidden before closePopUp, which would otherwise take the details for the topmost and leave the
  // background on.
  SetShown(popUpPlayerInfo, false);
  closePopUp();
  for (const auto& each : {popUpHolder, detailedPopUpHolder, boxPopUpHolder}) SetShown(each, false);
}

void ShopManager::openPlayerInfo() {
  // Shows the card of the last detailed pop-up, so one of LoadPopUpPlayer and LoadPopUpMagic must
  // have run before.
  popUpPlayerInfo->Get<PopUpPlayerShop>()->Init(cd);
  popUpPlayerInfo->SetActive(true);
}

// The panel comes on top of what is open: the buy methods return right after it, without a request
// and without closing their pop-up.
void ShopManager::OpenNotEnoughResources(bool isCoins) {
  notEnoughResourcesPanel->SetActive(true);
  HomeEventManager::ButtonErrorEvent();
  notEnoughResourcesTitle->text = I18NDictionary::Get(
      "shops", isCoins ? "not_enough_coins" : "not_enough_cash", "Not enough coins");
  notEnoughResourcesMessage->text =
      isCoins ? I18NDictionary::Get("shops", "not_enough_coins_go_shop",
                                    "Not enough coins. Do you want to go to the shop and buy more?")
              : I18NDictionary::Get(
                    "shops", "not_enough_cash_go_shop",
                    "Not enough cash. Do you want to go to the shop and buy some more?");
}

void ShopManager::CloseNotEnoughResources() {
  SetShown(notEnoughResourcesPanel, false);
}

// The kind was set when the tile's pop-up opened, and it decides which of the tile's fields are
// valid. Coin packs have no case, as they never open a pop-up here.
void ShopManager::BuyProduct() {
  if (!lastShopItem) return;
  const ShopItem& tile = *lastShopItem;
  if (tile.typeItem == ShopItemType::Card) BuyCard(*tile.cd, tile.playerPur.value().price);
  if (tile.typeItem == ShopItemType::Cash) BuyCashPack(tile.cashData);
  if (tile.typeItem == ShopItemType::Box) BuyBox(tile.bd);
}

// Unlike the other two purchases, this one leaves the pop-up open, and ShowCardAsBought can then
// load it again as bought.
void ShopManager::BuyCard(const CardData& card, int price) {
  if (User::cash < price) return OpenNotEnoughResources(false);
  HomeEventManager::ButtonBuyEvent();
  Find<ShopServices>()->BuyCard(card.id, card.rarity, card.Type());
  const auto report = card.isPlayer ? AnalyticShopEventManager::CardPlayerBoughtEvent
                                    : AnalyticShopEventManager::CardSkillBoughtEvent;
  report(User::userDivision, User::userLevel, price, 0);
}

void ShopManager::BuyCashPack(const CashPurchasable& pack) {
  if (User::coins < pack.price) return OpenNotEnoughResources(true);
  Find<ShopServices>()->BuyCash(pack.id, pack.amount);
  HomeEventManager::ButtonBuyEvent();
  AnalyticShopEventManager::CashBoughtEvent(User::userDivision, User::userLevel, pack.price,
                                            pack.amount);
  // Hides the background and allows swiping again. lastShopItem stays set, so it does not tell
  // whether a pop-up is open.
  closePopUp();
}

void ShopManager::BuyBox(const BoxData& box) {
  if (User::coins < box.coinsPrice) return OpenNotEnoughResources(true);
  Find<ShopServices>()->BuyBox(box.type);
  HomeEventManager::ButtonBuyEvent();
  AnalyticShopEventManager::BoxBoughtEvent(User::userDivision, User::userLevel,
                                           static_cast<int>(box.type), box.coinsPrice);
  closePopUp();
}

void ShopManager::BuyProductBulk() {
  // Only a card has a bundle, and the check on the kind also guards the use of cd below.
  if (!lastShopItem || lastShopItem->typeItem != ShopItemType::Card) return;
  const ShopItem& tile = *lastShopItem;
  const CardData& card = *tile.cd;
  // The price is that of the whole bundle and not of one copy: 10 copies for 450 need 450 in cash.
  // Both numbers were copied to the tile by InitCard.
  if (User::cash < tile.max_cards_price) return OpenNotEnoughResources(false);
  Find<ShopServices>()->BuyCardBulk(card.id, card.rarity, card.Type(), tile.max_cards);
  const auto report = card.isPlayer ? AnalyticShopEventManager::CardPlayerBoughtBulkEvent
                                    : AnalyticShopEventManager::CardSkillBoughtBulkEvent;
  report(User::userDivision, User::userLevel, tile.max_cards_price, tile.max_cards);
}

}  // namespace kv

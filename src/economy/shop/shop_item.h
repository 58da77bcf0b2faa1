// One tile of the shop: a card, a box, a cash pack or a coin pack.
#pragma once

#include <optional>
#include <vector>

#include "economy/shop/iap_manager.h"
#include "economy/shop/shop_items.h"
#include "platform/render/picture.h"

namespace kv {

class Button;
class I18N;
class Image;
class Label;
class ShopManager;

class ShopItem : public Component {
public:
  Handle<Label> nameItem;
  Handle<Label> price;
  Handle<Label> amount;
  Handle<Image> image;
  Handle<Image> icon;  // Of the currency.
  Handle<Button> buyBtn;

  // Only a card's tile has these.
  Handle<Label> playerMana;
  Handle<I18N> playerLevel;
  Handle<Label> playerAttack;
  Handle<Label> playerDefense;
  Handle<Label> playerRepeated;
  Handle<Image> playerBgRarity;
  Handle<Image> playerLevelBar;
  Handle<Image> playerFace;
  Handle<Image> magicImage;
  Handle<Image> skillIcon;    // May be absent.
  Handle<Image> magicBorder;  // May be absent.
  std::vector<Handle<Object>> levels;
  Handle<Object> soldOutOverlay;
  Sprite cashIcon;
  Sprite videoIcon;

  // What it sells. The type is set as its pop-up opens.
  ShopItemType typeItem{};
  CardRef cd;
  std::optional<PlayerPurchasable> playerPur;
  int max_cards = 0;
  int max_cards_price = 0;
  BoxData bd;
  CashPurchasable cashData;
  std::optional<IAPProduct> productIAP;

  void OnCreate() override;

  void InitCard(const PlayerPurchasable& player, CardRef card, bool isPlayer);
  void InitBox(const BoxData& box);
  void InitCashPurchasable(const CashPurchasable& data);
  void InitCoinsPurchasable(const IAPProduct& prod);
  void checkRarity(const CardData& card);
  static void SetPriceLabelRed(Label& label);
  static void SetPriceLabelCanBuy(Label& label);

  void openPopUpCard(bool bought);
  void openPopUpBox();
  void openPopUpCash();
  void openPopUpCoins();

private:
  void ShowPicture(bool isPlayer);
  void ShowSkillIcon();
  void ShowPrice(int cost, int balance);

  Handle<ShopManager> manager;
};

}  // namespace kv

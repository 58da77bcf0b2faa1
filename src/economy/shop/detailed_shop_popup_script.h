// The shop's pop-up of a card: the card, the price of one copy, and the bundle of all that are
// left.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kv {

struct CardData;
class Image;
class Label;
class ShopItem;

class DetailedShopPopupScript : public Component {
public:
  using Images = std::vector<Handle<Image>>;

  Handle<Object> playerCardPreview;
  Handle<Object> magicCardPreview;
  Handle<Label> singlePrice;
  Handle<Label> maxPrice;
  Handle<Label> maxPriceBuyButtonText;
  Handle<Label> maxPriceText;  // The size of the bundle.
  Handle<Label> levelBarValue;
  Handle<Image> levelBarImage;
  Handle<Label> receivedText;

  // The "extra" pictures are those of the small cards that stand for the bundle.
  Handle<Image> magicMainImage;
  Handle<Image> magicRarity;
  Handle<Label> magicDescription;
  Handle<Label> magicMana;
  Images extraMagicMainImages;
  Images extraMagicRarities;

  Images extraplayerRarityBG;
  Images extraplayerRarityBorder;
  Images extraPlayerImages;
  Handle<Image> playerRarityBG;
  Handle<Image> playerRarityBorder;
  Handle<Image> playerImage;
  Handle<Label> playerDescriptionShort;
  Handle<Label> playerDescriptionLong;
  Handle<Label> playerAttackValue;
  Handle<Label> playerHealthValue;
  Handle<Label> playerMana;

  // These show the tile's card on the tile's terms.
  void LoadPopUpPlayer(const ShopItem& item, bool bought);
  void LoadPopUpMagic(const ShopItem& item, bool bought);

  void setPriceColors(int price, int max_card_price);
  void setRarity(const CardData& cd);
  static void SetPriceLabelRed(Label& label);
  static void SetPriceLabelCanBuy(Label& label);

private:
  void ShowTerms(const ShopItem& item, const std::string& bundleSize, bool bought);
  void ShowReceived(const CardData& cd, bool bought);
};

}  // namespace kv

// The shop's pop-up of a card: the card, the price of one copy, and the bundle of all that are
// left.
#pragma once

#include <vector>

#include "match_view/cards/card_view.h"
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

  // The large cards of the two previews. The "extra" pictures are those of the small cards that
  // stand for the bundle.
  CardView magic;
  Images extraMagicMainImages;
  Images extraMagicRarities;

  CardView player;
  Images extraplayerRarityBG;
  Images extraplayerRarityBorder;
  Images extraPlayerImages;

  // The large cards' parts, by the names that the rest of the game knows them by.
  Handle<Image> magicMainImage() const { return magic.magicCardBG; }
  Handle<Image> magicRarity() const { return magic.borderCard; }
  Handle<Label> magicDescription() const { return magic.description; }
  Handle<Label> magicMana() const { return magic.mana; }
  Handle<Image> playerRarityBG() const { return player.rarityBG; }
  Handle<Image> playerRarityBorder() const { return player.borderCard; }
  Handle<Image> playerImage() const { return player.face; }
  Handle<Label> playerDescriptionShort() const { return player.description; }
  Handle<Label> playerDescriptionLong() const { return player.otherDescription; }
  Handle<Label> playerAttackValue() const { return player.attack; }
  Handle<Label> playerHealthValue() const { return player.defense; }
  Handle<Label> playerMana() const { return player.mana; }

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

// One tile of the special offer: coins, cash or a box. The plus sign between two is an unfilled
// one.
#pragma once

#include "economy/shop/shop_items.h"
#include "platform/data/json.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;

class OfferItem : public Component {
public:
  Handle<Image> mainImage;
  Handle<Label> itemName;
  Handle<Label> itemAmount;

  Json data;
  OfferItemType type{};
  BoxType bt{};

  // Throws ParseError without the item's "type" or "id".
  void Init(const Json& item);
  void BuildCoins();
  void BuildCash();
  void BuildBox();
  void OpenPopUpBox();

private:
  void Show(Sprite picture, std::string amount);
};

}  // namespace kv

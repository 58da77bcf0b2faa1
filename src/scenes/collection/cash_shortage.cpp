#include "scenes/collection/cash_shortage.h"

#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

Object& AddCashShortage(Object& layer, std::string name, const Words& message, Action close,
                        Action goToShop) {
  const PopupParts popup =
      AddPopup(layer, std::move(name), {600, 380}, {"lineups", "no_cash_title", "Not enough cash"});
  AddIcon(popup.body, "Cash", Top(0, 0, 170, 140), "Cash/item_cash_2");
  AddText(popup.body, "Message", AlongTop(144, 80, kPadding), kBody, message);
  AddButton(popup.body, "GoToShop", Bottom(0, 4, 300, kButtonHeight), Tone::Gold,
            {"lineups", "go_to_shop", "GO TO SHOP"}, "Icons/Shop")
      .OnClick(std::move(goToShop));
  popup.close->AddClick(std::move(close));
  return Hidden(popup.object);
}

}  // namespace kv

/*
 * Builds the pop-up on a red base and returns it hidden, together with the labels whose words the
 * caller may change. The pop-up's close control and the "Not now" button share one action, and the
 * other button runs goToShop.
 */
#include "scenes/kit/shortage.h"

#include "scenes/kit/kit.h"

namespace kv::kit {

ShortageParts AddShortage(Parent parent, std::string name, const Words& title, const Words& message,
                          const Action& close, const Action& goToShop) {
  const PopupParts popup =
      AddPopup(parent, std::move(name), {620, 340}, title, {.tone = Tone::Red});
  popup.close->AddClick(close);
  // The 84 kept free holds the 64-high buttons and a gap of 20.
  Object& well = AddWell(popup.body, "Message", Stretch(0, 8, 0, 84));
  AddIcon(well, "Cash", Left(14, 22, 130, 104), "Cash/item_cash_1");
  AddIcon(well, "Coins", Left(54, -22, 130, 104), "Coins/item_coins_1");
  AddButton(popup.body, "NotNow", BottomLeft(0, 0, 240, kButtonHeight), Tone::Blue,
            {"shop", "not_now", "Not now"})
      .OnClick(close);
  AddButton(popup.body, "GetMore", BottomRight(0, 0, 316, kButtonHeight), Tone::Gold,
            {"shop", "get_more", "Get more"}, "Icons/Shop")
      .OnClick(goToShop);
  // The text starts at 196, which is 12 past the coins, whose right edge is at 54 + 130 = 184.
  return {Hidden(popup.object), popup.title,
          AddText(well, "Text", Stretch(196, 12, 16, 12), kBody.Sized(24).Left(), message)};
}

}  // namespace kv::kit

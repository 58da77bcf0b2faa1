/*
 * Fills the pop-up with a division's caption, its cash and daily limit, and one image and number
 * for each kind of box, in the order of the map.
 */
#include "home/divisions/popup_division_script.h"

#include "core/pictures/card_image_helper.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void PopupDivisionScript::setPopupData(const DivisionSectionManager::CardsByBox& boxes, int coins,
                                       int coinsMax, int division) {
  title->text = DivisionCaption(division);
  cashValue->SetNumber(coins);
  cashMaxValue->text =
      std::to_string(coinsMax) + " " + I18NDictionary::Get("division", "cash_max", "per day");
  std::size_t widget = 0;
  for (const auto& [type, cards] : boxes) {
    // Kinds beyond the last image are logged and left out: with three images, a fourth kind
    // changes no widget.
    if (widget == boxImages.size()) {
      LogWarning("Error: no room for box kind {}", static_cast<int>(type));
      continue;
    }
    boxCardNumberTexts.at(widget)->SetNumber(cards);
    boxImages[widget++]->sprite = CardImageHelper::GetBox(type);
  }
}

}  // namespace kv

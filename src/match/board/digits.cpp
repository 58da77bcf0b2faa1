/*
 * Shows a number as one centred digit or as tens and units, with the colour chosen from its value.
 */
#include "match/board/digits.h"

#include "match_view/hud/number_sprites_helper.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"

namespace kv {

void Digits::Show(int value, int full, int base) const {
  const auto picture = [&](int digit) {
    if (value < full) return NumberSpritesHelper::GetRedNumberSprite(digit);
    return value > base ? NumberSpritesHelper::GetGreenNumberSprite(digit)
                        : NumberSpritesHelper::GetNumberSprite(digit);
  };
  // Cleared first, so no digit of the old number stays behind. 12 fills tens with 1 and units with
  // 2.
  single->sprite = tens->sprite = units->sprite = nullptr;
  try {
    if (value < 10) {
      single->sprite = picture(value);
    } else {
      tens->sprite = picture(value / 10);
      units->sprite = picture(value % 10);
    }
  } catch (const std::exception& failure) {
    LogError("{}", failure.what());
  }
}

}  // namespace kv

/*
 * Builds the short texts that widgets show and writes widget state. The text functions only return
 * strings, while ShowGuarantee, ChooseLevelBar and SetShown change the widgets they are given. For
 * the copies text and fill, a repeatedNeededNextLevel of zero or less means that there is no next
 * level.
 */
#include "core/display/display.h"

#include <fmt/format.h>

#include "core/cards/card_data.h"
#include "core/pictures/card_image_helper.h"
#include "core/sections/section_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr int kThousand = 1000;

}  // namespace

std::string GroupedText(int number) {
  if (number < kThousand) return std::to_string(number);
  // The padding keeps inner zeros: 1005 splits into 1 and 5 and gives "1 005".
  return fmt::format("{} {:03}", number / kThousand, number % kThousand);
}

std::string TimesText(int count) {
  return fmt::format("x{}", count);
}

void ShowGuarantee(Handle<Object> row, Handle<Label> amount, int count) {
  if (amount) amount->text = TimesText(count);
  SetShown(row, count > 0);
}

std::string DivisionText(int division) {
  return fmt::format("{} {}", I18NDictionary::Get("info", "user_division", "Division"), division);
}

std::string CopiesText(int copies, const CardData& card) {
  const int needed = card.repeatedNeededNextLevel;
  return fmt::format("{} / {}", copies, needed > 0 ? std::to_string(needed) : "MAX");
}

// A card at its highest level has all that it can use.
float CopiesFill(int copies, const CardData& card) {
  const int needed = card.repeatedNeededNextLevel;
  // The casts come before the division, as 7 / 10 in whole numbers would be 0. Spare copies take
  // the result past 1: 15 of 10 gives 1.5.
  return needed > 0 ? static_cast<float>(copies) / static_cast<float>(needed) : 1;
}

void ChooseLevelBar(Image& bar, const CardData& card) {
  // Having just enough counts as ready: 10 of 10 takes the upgrade picture.
  bar.sprite = card.repeatedCount < card.repeatedNeededNextLevel
                   ? CardImageHelper::GetRarityBar(card.rarity)
                   : CardImageHelper::GetRarityBarUpgradeAvailable();
}

void DisableSwipe() {
  SectionManager::canSwipeSection = false;
  LogInfo("Disabled swipe");
}

void SetShown(Handle<Object> object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(Handle<Component> widget, bool shown) {
  // Switches the whole object that carries the widget, not the widget alone.
  if (widget) widget->GetObject().SetActive(shown);
}

}  // namespace kv

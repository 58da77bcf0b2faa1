// How the areas write times, prices and counts, and show and hide their widgets.
#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/scene/object.h"

namespace kv {

struct CardData;
class Image;
class Label;

inline constexpr Color kUnaffordableColor = Color::Hex(0xFF3F5B);

// With one blank, before the last three digits: "1 500".
std::string GroupedText(int number);

// "x3".
std::string TimesText(int count);

// A guaranteed number of cards, "x3" on its row; a row that guarantees none is hidden.
void ShowGuarantee(Handle<Object> row, Handle<Label> amount, int count);

// "Division 9".
std::string DivisionText(int division);

// "7 / 10" towards the card's next level, or "7 / MAX" when it has none.
std::string CopiesText(int copies, const CardData& card);
// Full for a card that has no next level.
float CopiesFill(int copies, const CardData& card);
// Gives a level bar the picture for the copies that the user holds.
void ChooseLevelBar(Image& bar, const CardData& card);

// For as long as something covers the sections.
void DisableSwipe();

// These skip a widget that the scene has left out.
void SetShown(Handle<Object> object, bool shown);
void SetShown(Handle<Component> widget, bool shown);

}  // namespace kv

// Labels in the theme's fonts, translated or literal.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "scenes/kit/place.h"
#include "scenes/kit/theme.h"

namespace kv::kit {

// What a label says: a literal "0", or {"buttons", "button_ok", "OK"}, which gives the label an
// I18N component and shows the last text only if there is no translation.
struct Words {
  Words() = default;
  Words(const char* text) : text(text) {}
  Words(std::string text) : text(std::move(text)) {}
  Words(std::string section, std::string key, std::string text)
      : section(std::move(section)), key(std::move(key)), text(std::move(text)) {}

  std::string section;
  std::string key;
  std::string text;
};

// A text too long for its place shrinks.
Label& AddText(Parent parent, std::string name, const Place& place, const Font& font,
               const Words& words = {});

// The heading of a panel, in its top left corner behind a gold tick.
Label& AddHeading(Parent panel, const Words& words);

struct IconText {
  Object& object;
  Image& icon;
  Label& label;
};

// An icon and then a text, such as a price. They stay together, aligned as the font says, and
// shrink when they do not fit. The icon is as tall as the place.
IconText AddIconText(Parent parent, std::string name, const Place& place, std::string_view icon,
                     const Font& font, const Words& words = {});

}  // namespace kv::kit

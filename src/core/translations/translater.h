// Puts texts into display order: labels draw from left to right, so Arabic lines are reversed.
#pragma once

#include <string>
#include <string_view>

namespace kv {

struct BoxData;

class Translater {
public:
  // What a JSON null reads as. It marks a text that the server has no translation for.
  static constexpr std::string_view kNullText = "null";

  static std::string Translate(std::string_view text);
  // Whether the language shown is read from the right; its texts are then stored in drawing order.
  static bool ReadsRightToLeft();
  static void TranslateBox(BoxData& box);
};

}  // namespace kv

// Puts texts into display order: labels draw from left to right, so Arabic lines are reversed.
#pragma once

#include <string>
#include <string_view>

namespace kv {

class Translater {
public:
  // What a JSON null reads as. It marks a text that the server has no translation for.
  static constexpr std::string_view kNullText = "null";

  static std::string Translate(std::string_view text);
  // Whether the language shown is read from the right; its texts are then stored in drawing order.
  static bool ReadsRightToLeft();
  // A box record of the economy, which core does not know: only its name is read.
  template <typename Box>
  static void TranslateBox(Box& box) {
    box.name = Translate(box.name);
  }
};

}  // namespace kv

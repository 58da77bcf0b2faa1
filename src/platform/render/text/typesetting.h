// Turns a text into letters, and the letters into lines that fit a box.
#pragma once

#include <string_view>
#include <vector>

#include "platform/render/text_layout.h"

namespace kv {

class Typeface;

// Letters and lines are measured in type sizes, so one measuring serves every size that is tried.
struct Letter {
  char32_t character = 0;
  const Typeface* face = nullptr;
  unsigned glyph = 0;
  float scale = 1;  // Brings a letter of the fallback font to the height of the others.
  float advance = 0;
  float gap = 0;  // Kerning and spacing between it and the letter before.
};

struct TextLine {
  std::vector<Letter> letters;
  float width = 0;
  // A wrapped line of Arabic, which aligns from the right.
  bool rightToLeft = false;
};

struct SetText {
  std::vector<TextLine> lines;
  float size = 0;  // After shrinking.
  bool cutOff = false;
};

// A side of `box` that is 0 or less sets no limit in that direction.
SetText Typeset(std::string_view text, const TextStyle& style, Vec2 box);

// In type sizes: one for the first line and a line height for each further one.
float HeightOfLines(std::size_t count, const TextStyle& style);

}  // namespace kv

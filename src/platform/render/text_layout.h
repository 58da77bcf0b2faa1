// Sets UTF-8 text in lines and draws it. There is no markup: every text is drawn literally.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace kv {

class DrawList;
struct Projection;

enum class FontWeight { Bold, ExtraBold, Black };
enum class Align { Start, Center, End };  // Left to right, or top to bottom.

struct TextStyle {
  float size = 20;
  // A text too large for its box shrinks down to this size; past that it ends in an ellipsis.
  float minSize = 11;
  FontWeight weight = FontWeight::Bold;
  Align align = Align::Center;
  Align verticalAlign = Align::Center;  // Centres the height of the capitals, not the line box.
  bool wrap = false;
  bool upperCase = false;
  float lineHeight = 1.15f;  // As a multiple of the size.
  float letterSpacing = 0;   // As a fraction of the size.
  float outline = 0;         // How far the outline reaches past the letters, as a fraction too.
  float shadow = 0;          // How far below a copy in the outline's colour lies, likewise.
  Color outlineColor = kBlack;

  bool operator==(const TextStyle&) const = default;
};

class TextLayout {
public:
  TextLayout() = default;
  // A side of `box` that is 0 or less sets no limit in that direction.
  TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

  // The room that the lines take.
  Vec2 Size() const;
  // Whether it had to end in an ellipsis.
  bool IsCutOff() const;

  // `opacity` fades the outline and the shadow as well as the letters, and so does `color.a`.
  void Draw(DrawList& list, const Rect& rect, const Projection& projection, Color color,
            float opacity) const;

private:
  struct Lines;
  std::shared_ptr<const Lines> lines_;
};

}  // namespace kv

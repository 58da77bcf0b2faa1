// Text in its object's rectangle, always drawn literally.
#pragma once

#include <string>

#include "platform/render/text_layout.h"
#include "platform/scene/visual.h"

namespace kv {

class Label : public Graphic {
public:
  explicit Label(std::string text = {}, const TextStyle& style = {})
      : text(std::move(text)), style(style) {}

  std::string text;
  TextStyle style;
  // Resize the object to the text, in place of shrinking the text to the object.
  bool fitWidth = false;
  bool fitHeight = false;

  void SetNumber(std::int64_t number) { text = std::to_string(number); }

  // Whether the text, as it would be drawn now, ends in an ellipsis.
  bool IsCutOff() const;

  void LayOutAfterChildren() override;
  void Draw(DrawList& list, const Appearance& appearance) const override;

private:
  const TextLayout& LayoutFor(Vec2 size) const;

  struct Cached {
    std::string text;
    TextStyle style;
    Vec2 box{-1};
    TextLayout layout;
  };
  mutable Cached cached_;
};

}  // namespace kv

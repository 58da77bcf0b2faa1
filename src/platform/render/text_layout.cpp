#include "platform/render/text_layout.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/projection.h"
#include "platform/render/text/glyph_atlas.h"
#include "platform/render/text/typesetting.h"

namespace kv {
namespace {

GlyphAtlas& Atlas() {
  static GlyphAtlas atlas;
  return atlas;
}

// The share of the spare room that lies before what is aligned.
float ShareBefore(Align align) {
  return align == Align::Start ? 0.0f : align == Align::Center ? 0.5f : 1.0f;
}

// Start and end trade places on a line read from the right.
Align Across(Align align, const TextLine& line) {
  if (!line.rightToLeft || align == Align::Center) return align;
  return align == Align::Start ? Align::End : Align::Start;
}

// One pass over all the letters: the shadow, the outline or the fill.
struct Layer {
  Color color;
  float outline = 0;
  float drop = 0;
};

}  // namespace

struct TextLayout::Lines {
  SetText text;
  TextStyle style;
  Vec2 extent{0};

  // The atlas's entries for every letter, at one raster size and outline. A text drawn with a
  // shadow and an outline asks for the same ones twice a frame, and every frame after.
  struct Glyphs {
    int generation = -1;
    int rasterSize = 0;
    float outline = 0;
    std::vector<std::vector<GlyphAtlas::Entry>> lines;
  };
  mutable std::array<Glyphs, 2> glyphs;  // Plain, and outlined.

  const std::vector<GlyphAtlas::Entry>& GlyphsOf(std::size_t line, int rasterSize,
                                                 float outline) const {
    Glyphs& kept = glyphs[outline > 0 ? 1 : 0];
    if (kept.generation != Atlas().Generation() || kept.rasterSize != rasterSize ||
        kept.outline != outline) {
      kept = {Atlas().Generation(), rasterSize, outline, {}};
      kept.lines.resize(text.lines.size());
    }
    std::vector<GlyphAtlas::Entry>& found = kept.lines[line];
    if (found.empty()) {
      for (const Letter& letter : text.lines[line].letters) {
        found.push_back(
            Atlas().Find(*letter.face, letter.glyph, rasterSize, outline / letter.scale));
        // Finding a glyph may start the atlas over, which ends the ones found before it.
        if (kept.generation != Atlas().Generation()) return GlyphsOf(line, rasterSize, outline);
      }
    }
    return found;
  }

  // Every line's capitals sit in the middle of a band one size high.
  Vec2 PenFor(std::size_t line, const Rect& rect) const {
    const float spareWidth = rect.Size().x - text.lines[line].width * text.size;
    const float top = rect.max.y - (rect.Size().y - extent.y) * ShareBefore(style.verticalAlign);
    const float firstBaseline = (1 + Typeface::Of(style.weight).CapHeight()) / 2;
    return {rect.min.x + spareWidth * ShareBefore(Across(style.align, text.lines[line])),
            top - (firstBaseline + static_cast<float>(line) * style.lineHeight) * text.size};
  }

  // The size at which the letters are rasterised is the same for every line and layer of one
  // drawing; it is worked out once a line is found to show, as most texts of a long list do not.
  struct Drawing {
    DrawList& list;
    const Rect& rect;
    const Projection& projection;
    int rasterSize = 0;
    // The outline and the letters of a line cover the same ground, so they share the answer.
    std::optional<Rect> lastReach;
    bool lastShown = false;

    bool Shows(const Rect& reach) {
      if (reach != lastReach) {
        lastReach = reach;
        lastShown = list.Shows(projection.ScreenBounds(reach));
      }
      return lastShown;
    }
  };

  void DrawLayer(Drawing& drawing, const Layer& layer) const {
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
      const TextLine& line = text.lines[i];
      const Vec2 pen = PenFor(i, drawing.rect) - Vec2(0, layer.drop * text.size);
      const Rect reach{pen - text.size, pen + Vec2(line.width + 1, 2) * text.size};
      if (line.letters.empty() || !drawing.Shows(reach)) continue;
      if (drawing.rasterSize == 0) {
        drawing.rasterSize = GlyphAtlas::RasterSize(text.size * drawing.projection.Magnification() *
                                                    drawing.list.PixelScale());
      }
      DrawLine(drawing, line, pen, layer);
    }
  }

  void DrawLine(Drawing& drawing, const TextLine& line, Vec2 pen, const Layer& layer) const {
    const auto& entries = GlyphsOf(&line - text.lines.data(), drawing.rasterSize, layer.outline);
    pen.x -= line.letters.front().gap * text.size;
    for (std::size_t i = 0; i < line.letters.size(); ++i) {
      const Letter& letter = line.letters[i];
      pen.x += letter.gap * text.size;
      const auto& [page, patch] = entries[i];
      const float size = text.size * letter.scale;
      const Rect area{pen + patch.area.min * size, pen + patch.area.max * size};
      if (page) drawing.list.AddPatch({{page}, layer.color}, {area, patch.uv}, drawing.projection);
      pen.x += letter.advance * text.size;
    }
  }
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
  if (!(style.size > 0)) return;
  Lines lines{Typeset(text, style, box), style};
  const float width = std::ranges::max_element(lines.text.lines, {}, &TextLine::width)->width;
  lines.extent = Vec2(width, HeightOfLines(lines.text.lines.size(), style)) * lines.text.size;
  lines_ = std::make_shared<const Lines>(std::move(lines));
}

Vec2 TextLayout::Size() const {
  return lines_ ? lines_->extent : Vec2(0);
}

bool TextLayout::IsCutOff() const {
  return lines_ && lines_->text.cutOff;
}

void TextLayout::Draw(DrawList& list, const Rect& rect, const Projection& projection, Color color,
                      float opacity) const {
  const float alpha = Clamp01(color.a * opacity);
  if (!lines_ || alpha == 0) return;
  const TextStyle& style = lines_->style;
  // Shadow and outline lie on each other and show through fading letters, so they fade sooner.
  const Color ink = style.outlineColor.Faded(alpha * alpha);
  Lines::Drawing drawing{list, rect, projection};
  if (style.shadow > 0) lines_->DrawLayer(drawing, {ink, style.outline, style.shadow});
  if (style.outline > 0) lines_->DrawLayer(drawing, {ink, style.outline});
  lines_->DrawLayer(drawing, {color.WithAlpha(alpha)});
}

}  // namespace kv

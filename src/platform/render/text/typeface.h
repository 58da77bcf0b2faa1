// One font file: its measures, as fractions of the type size, and its glyphs as bitmaps.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/render/bitmap.h"
#include "platform/render/text_layout.h"

namespace kv {

struct GlyphImage {
  Bitmap bitmap;            // White; empty for a space.
  glm::ivec2 upperLeft{0};  // From the pen on the baseline, y up.
};

class Typeface {
public:
  // Throws when the file is not a font.
  explicit Typeface(const std::filesystem::path& file);
  ~Typeface();

  static const Typeface& Of(FontWeight weight);
  // Has the letters and signs that the others lack.
  static const Typeface& Fallback();

  std::optional<unsigned> FindGlyph(char32_t character) const;
  float Advance(unsigned glyph) const;
  // What to add to the advance of `left` when `right` follows it.
  float Kerning(char32_t left, char32_t right) const;
  float CapHeight() const;

  // Unhinted, so that a text has the same shape at every size.
  GlyphImage Render(unsigned glyph, int pixelSize) const;

private:
  struct Font;
  std::unique_ptr<Font> font_;
};

}  // namespace kv

// Keeps the glyphs in use, plain and outlined, on a bounded number of shared pictures.
#pragma once

#include <map>

#include "platform/render/draw_list.h"
#include "platform/render/text/typeface.h"

namespace kv {

class GlyphAtlas {
public:
  struct Entry {
    Sprite page;  // None for a glyph without ink.
    Patch patch;  // Its area is in type sizes from the pen.
  };

  // The size to keep glyphs at for text that is `realSize` pixels high. There are few such sizes,
  // so a text that grows or shrinks does not fill the atlas.
  static int RasterSize(float realSize);

  // `outline` widens the glyph on every side, by a fraction of the size. The entry lasts until the
  // next call.
  const Entry& Find(const Typeface& face, unsigned glyph, int rasterSize, float outline);

  // Changes whenever the atlas starts over, which ends every entry that was found before.
  int Generation() const { return generation_; }

private:
  struct Key {
    const Typeface* face;
    unsigned glyph;
    int size;
    int outlineSteps;
    auto operator<=>(const Key&) const = default;
  };

  Entry Store(const GlyphImage& image, int rasterSize);
  glm::ivec2 Reserve(glm::ivec2 size);
  void StartPage();

  std::map<Key, Entry> entries_;
  std::shared_ptr<AlphaMap> alpha_;  // Of the page being filled, in shelves from the top.
  Sprite page_;
  int pageCount_ = 0;
  int generation_ = 0;
  glm::ivec2 pen_{0};
  int shelfHeight_ = 0;
};

}  // namespace kv

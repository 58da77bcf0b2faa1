/*
 * Lays out short strings and checks the lines, sizes and pixels that result. The typesetting tests
 * compare the letters of each line, or measured widths, with what a box permits. The drawing tests
 * render into the fixture's frame and look for colours there, and the atlas tests rebuild outlines
 * the slow way and compare them pixel by pixel. Boxes are measured with the same font as the text,
 * so the expectations hold without fixed glyph widths. A zero side in a box sets no limit in that
 * direction.
 */
#include "platform/render/text_layout.h"

#include <set>

#include "platform/render/canvas_fixture.h"
#include "platform/render/text/glyph_atlas.h"
#include "platform/render/text/typesetting.h"

namespace kv {
namespace {

using TextDrawing = CanvasFixture;
using testing::ElementsAre;

float WidthOf(std::string_view text) {
  return TextLayout(text, {}, {0, 0}).Size().x;
}

// Collects the letters after typesetting, so hyphens and ellipses that the layout adds appear in
// the result, while spaces dropped at a break do not.
std::vector<std::u32string> LinesOf(std::string_view text, const TextStyle& style, Vec2 box) {
  std::vector<std::u32string> lines;
  for (const TextLine& line : Typeset(text, style, box).lines) {
    lines.emplace_back();
    for (const Letter& letter : line.letters) lines.back() += letter.character;
  }
  return lines;
}

TEST(Typesetting, KernsPairsAndCountsTrailingSpaces) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
  EXPECT_GT(WidthOf("A "), WidthOf("A"));
}

TEST(Typesetting, BreaksAtSpacesHyphensAndNewlinesAndOnlyThenInsideWords) {
  const TextStyle style{.minSize = 20, .wrap = true};
  // The extra unit is slack for rounding: four letters fit and a fifth does not. The minSize in
  // the style stops the text from shrinking, which would otherwise come before breaking inside a
  // word.
  const Vec2 box(WidthOf("mmmm") + 1, 0);
  EXPECT_THAT(LinesOf("mm  mmm\r\n\nmm-mmm", style, box),
              ElementsAre(U"mm", U"mmm", U"", U"mm-", U"mmm"));
  EXPECT_THAT(LinesOf("m mmmmmm", style, box), ElementsAre(U"m", U"mmmm", U"mm"));
  // Breaking after the leading spaces would leave a line with nothing to see, so the long word is
  // split instead and the spaces stay.
  EXPECT_THAT(LinesOf("  mmmmm m", style, box), ElementsAre(U"  mmm", U"mm m")) << "no empty line";
  EXPECT_THAT(LinesOf("mmmmm", {.wrap = true}, box), ElementsAre(U"mmmmm")) << "shrinks first";
  // Each line takes at least one letter even if it is too wide, so the layout always gets on:
  // three letters give three lines.
  EXPECT_EQ(LinesOf("mmm", style, {1, 0}).size(), 3u) << "a box narrower than a letter";
}

TEST(Typesetting, ALongWordBreaksWhereASoftHyphenMarksItAndShowsAHyphenOnlyThere) {
  const TextStyle style{.minSize = 20, .wrap = true};
  const std::string word = "mmm\u00ADmmmm";
  EXPECT_THAT(LinesOf(word, style, {WidthOf("mmmm") + 1, 0}), ElementsAre(U"mmm-", U"mmmm"));
  EXPECT_THAT(LinesOf(word, style, {0, 0}), ElementsAre(U"mmmmmmm")) << "room for it whole";
  EXPECT_THAT(LinesOf(word, {}, {0, 0}), ElementsAre(U"mmmmmmm")) << "unwrapped";
  EXPECT_FLOAT_EQ(WidthOf(word), WidthOf("mmmmmmm"));
  // The hyphen that it shows must fit too, or the word is broken as any other.
  EXPECT_THAT(LinesOf(word, style, {WidthOf("mmm") + 1, 0}), ElementsAre(U"mmm", U"mmm", U"m"));
}

TEST(Typesetting, AParagraphDoesNotEndInAWordAlone) {
  const TextStyle style{.minSize = 20, .wrap = true};
  const Vec2 box(WidthOf("mmm mmm mmm") + 1, 0);
  // Filling each line in turn would give three words and then one. The last line takes a word from
  // the line before it, which makes two and two, and a newline starts the count afresh.
  EXPECT_THAT(LinesOf("mmm mmm mmm mmm\nmmm mmm mmm mmm", style, box),
              ElementsAre(U"mmm mmm", U"mmm mmm", U"mmm mmm", U"mmm mmm"))
      << "each paragraph's last line";
  // Seven words would fall as 3, 3, 1 and come out as 3, 2, 2.
  EXPECT_THAT(LinesOf("mmm mmm mmm mmm mmm mmm mmm", style, box),
              ElementsAre(U"mmm mmm mmm", U"mmm mmm", U"mmm mmm"))
      << "only the last line gives";
  EXPECT_THAT(LinesOf("mmmmm mmm mmm", style, box), ElementsAre(U"mmmmm mmm", U"mmm"))
      << "a line of two keeps both";
  EXPECT_THAT(LinesOf("mmm mmm mmm mmmmmmmmm", style, box),
              ElementsAre(U"mmm mmm mmm", U"mmmmmmmmm"))
      << "a pair that would not fit";
}

TEST(Typesetting, ArabicInItsDrawnOrderFillsItsLinesFromTheEnd) {
  const TextStyle style{.minSize = 20, .wrap = true};
  // Two isolated letters make a word that is read from the right.
  const std::string word = "\uFE8F\uFE8D";
  const std::u32string drawn = U"\uFE8F\uFE8D";
  // Wide enough for either pair, whichever the font makes wider, so that both expectations below
  // break after two words.
  const Vec2 box(std::max(WidthOf("12 " + word), WidthOf("12 12")) + 1, 0);
  // The string is in drawn order, so its reading starts at the right: the first line takes the
  // last two words, and the word at the front of the string is left for the second.
  EXPECT_THAT(LinesOf(word + " 12 " + word + "\n12", style, box),
              ElementsAre(U"12 " + drawn, drawn, U"12"));
  EXPECT_THAT(LinesOf("12 12 12", style, box), ElementsAre(U"12 12", U"12"))
      << "others from the start";
  EXPECT_THAT(LinesOf("12 " + word + word + word + word + "  ", style, box),
              testing::Not(testing::Contains(U"")))
      << "no empty line";

  // Wrapped Arabic aligns from the right; a line of it that does not wrap keeps its place.
  std::vector<bool> fromTheRight;
  for (const TextLine& line : Typeset(word + "\n12", style, box).lines) {
    fromTheRight.push_back(line.rightToLeft);
  }
  EXPECT_THAT(fromTheRight, ElementsAre(true, false));
  EXPECT_FALSE(Typeset(word, {}, box).lines.at(0).rightToLeft);

  // What is cut off is the end of the reading, at the left, where the ellipsis goes.
  for (const Vec2 small : {Vec2(box.x, 25), Vec2(WidthOf("…" + word) + 1, 0)}) {
    // The first box is too low for a second line and the text wraps; the second has no height
    // limit, so the text stays on one line and is cut by width.
    const auto lines = LinesOf(word + " 12 " + word, {.minSize = 20, .wrap = small.y > 0}, small);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with(U"…") && lines[0].ends_with(drawn)) << small.y;
  }
}

TEST(Typesetting, ShrinksBeforeItEndsInAnEllipsis) {
  const float full = WidthOf("Goalkeeper");
  const TextLayout shrunk("Goalkeeper", {}, {full * 0.7f, 0});
  EXPECT_FALSE(shrunk.IsCutOff());
  EXPECT_NEAR(shrunk.Size().x, full * 0.7f, 1);

  // At 0.7 of the width shrinking is enough, but at 0.4 it reaches its lower limit first and
  // letters have to go.
  const TextLayout cut("Goalkeeper", {}, {full * 0.4f, 0});
  EXPECT_TRUE(cut.IsCutOff());
  EXPECT_LE(cut.Size().x, full * 0.4f);

  // Two lines fit in a height of 45 and the third does not, so the ellipsis joins the last line
  // that is kept.
  EXPECT_THAT(LinesOf("a\nb\nc", {.minSize = 20}, {100, 45}), ElementsAre(U"a", U"b…"));
  EXPECT_FALSE(TextLayout("a", {}, {100, 2}).IsCutOff()) << "one line is always shown";
}

TEST(Typesetting, ATextFitsABoxOfItsOwnSize) {
  const std::string text = "Deal three damage to a rival player and freeze the keeper";
  const TextStyle style{.size = 17, .wrap = true, .letterSpacing = 0.03f};
  const Vec2 size = TextLayout(text, style, {150, 0}).Size();
  // Compared exactly, since a size reported even slightly too small would move a word to another
  // line or shrink the text.
  EXPECT_EQ(TextLayout(text, style, size).Size(), size);
}

TEST(Typesetting, AnyBytesAreHarmless) {
  // Bytes that are not valid UTF-8 become U+FFFD instead of ending the text, and upper-casing also
  // covers accented and Cyrillic letters.
  EXPECT_THAT(LinesOf("é\xFF\x01ж\u200D\xE2\x82", {.upperCase = true}, {0, 0}),
              ElementsAre(U"É\uFFFDЖ\uFFFD\uFFFD"));
  EXPECT_EQ(TextLayout("", {.wrap = true}, {10, 10}).Size().x, 0);
}

TEST_F(TextDrawing, CapitalsAreCentredAtEveryPixelScale) {
  for (const float scale : {1.0f, 1.5f}) {
    Clear(scale);
    TextLayout("H", {.size = 60}, screen.Size()).Draw(list, screen, {}, kWhite, 1);
    EXPECT_NEAR(BoundsOf(kOpaqueWhite).Center().x, 50 * scale, 2);
    EXPECT_NEAR(BoundsOf(kOpaqueWhite).Center().y, 50 * scale, 0.5f);
  }
}

TEST_F(TextDrawing, OutlinesReachPastTheLettersAndLieBehindThemAll) {
  // Negative spacing pulls the letters together, so the second one's outline would cover part of
  // the first if each letter were drawn with its outline in turn. The count of white pixels below
  // would then fall.
  TextStyle style{.size = 40, .letterSpacing = -0.05f};
  TextLayout("HH", style, {0, 0}).Draw(list, screen, {}, kWhite, 1);
  const Rect letters = BoundsOf(kOpaqueWhite);
  const auto letterPixels = std::ranges::count(Frame().pixels, kOpaqueWhite);

  Clear();
  style.outline = 0.2f;
  style.shadow = 0.1f;
  style.outlineColor = Color::Hex(0xFF0000);
  TextLayout("HH", style, {0, 0}).Draw(list, screen, {}, kWhite, 1);
  const Rect ink = BoundsOf(kRedPixel);
  EXPECT_GE(std::ranges::count(Frame().pixels, kOpaqueWhite), letterPixels);
  // The outline alone shows on this side: 0.2 of size 40 is 8. On the other side the shadow adds
  // 0.1 of 40, which makes 12.
  EXPECT_NEAR(ink.max.y - letters.max.y, 8, 1);
  EXPECT_NEAR(letters.min.y - ink.min.y, 12, 1);
}

// The outline as a disc rolled along every edge pixel, reaching a little further from the fainter
// ones' inner side: the plain way, one disc at a time.
Bitmap RolledOutline(const Bitmap& glyph, float radius) {
  // Also enough for the fainter reach below, which is at most radius + 1: at a distance of reach +
  // 1 the cover would be zero or less.
  const int reach = static_cast<int>(std::ceil(radius));
  Bitmap wide(glyph.size + 2 * reach);
  wide.Paste(glyph, {reach, reach});
  // The range test keeps At within the glyph. What it answers outside does not matter, because a
  // pixel with such a neighbour is on the border and is rolled anyway.
  const auto opaque = [&](int x, int y) {
    return x < 0 || y < 0 || x >= glyph.size.x || y >= glyph.size.y ||
           glyph.At(x, y) == kOpaqueWhite;
  };
  for (int y = 0; y < glyph.size.y; ++y) {
    for (int x = 0; x < glyph.size.x; ++x) {
      const bool border = x == 0 || y == 0 || x == glyph.size.x - 1 || y == glyph.size.y - 1;
      const bool inside =
          opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1);
      if (glyph.At(x, y) == 0 || (inside && !border)) continue;
      // With a radius of 3.75 an opaque pixel reaches 4.75, so four pixels away the cover is 0.75
      // and the alpha 191.
      const float reachHere = radius + static_cast<float>(AlphaOf(glyph.At(x, y))) / 255;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const float cover = Clamp01(reachHere - std::sqrt(static_cast<float>(dx * dx + dy * dy)));
          Pixel& pixel = wide.At(x + reach + dx, y + reach + dy);
          // Overlapping discs keep the stronger cover and do not add up. Both values are whites,
          // so the larger number is the more opaque one.
          pixel = std::max(pixel, WhitePixel(static_cast<unsigned>(cover * 255)));
        }
      }
    }
  }
  return wide;
}

// What the atlas keeps of a glyph, without the clear margin around it.
Bitmap Kept(const GlyphAtlas::Entry& entry) {
  const AlphaMap& page = *entry.page->alpha;
  const Vec2 side = Vec2(page.size);
  // Texture coordinates run upwards while the page's rows run downwards, hence 1 - max.y: on a
  // page of 100 rows, a max.y of 0.9 means row 10. Rounding removes the float error.
  const glm::ivec2 corner(glm::round(Vec2(entry.patch.uv.min.x, 1 - entry.patch.uv.max.y) * side));
  const glm::ivec2 size(glm::round(entry.patch.uv.Size() * side));
  Bitmap kept(size - 2);
  for (int y = 0; y < kept.size.y; ++y) {
    for (int x = 0; x < kept.size.x; ++x) {
      const std::size_t at =
          static_cast<std::size_t>(corner.y + 1 + y) * page.size.x + corner.x + 1 + x;
      kept.At(x, y) = WhitePixel(page.alpha[at]);
    }
  }
  return kept;
}

// Wide outlines are filled where they are solid and rolled only where they fade; they must come
// out as rolling the whole disc would make them.
TEST(GlyphAtlas, OutlinesAreExactlyADiscRolledAlongTheEdge) {
  struct Case {
    int size;
    float outline;
  };
  const Typeface& face = Typeface::Of(FontWeight::Black);
  for (const char32_t letter : {U'O', U'W', U'g'}) {
    for (const Case& kind :
         {Case{32, 0.04f}, Case{32, 0.3f}, Case{101, 0.12f}, Case{101, 0.3f}, Case{256, 0.12f}}) {
      // A new atlas for each case, so that no entry from an earlier one can be handed out.
      GlyphAtlas atlas;
      const unsigned glyph = *face.FindGlyph(letter);
      const GlyphAtlas::Entry& entry = atlas.Find(face, glyph, kind.size, kind.outline);
      // The radius goes in quarter pixels, and the reference must use the same one: 32 * 0.04 is
      // 1.28 and becomes 1.25.
      const float radius = std::round(kind.outline * static_cast<float>(kind.size) * 4) / 4;
      const Bitmap expected = RolledOutline(face.Render(glyph, kind.size).bitmap, radius);
      const Bitmap kept = Kept(entry);
      ASSERT_EQ(kept.size, expected.size) << static_cast<int>(letter) << " at " << kind.size;
      EXPECT_EQ(kept.pixels, expected.pixels)
          << static_cast<int>(letter) << " at " << kind.size << ", outline " << kind.outline;
    }
  }
}

TEST(GlyphAtlas, AScaleAnimationUsesFewSizes) {
  std::set<int> sizes;
  // Sizes from 0 to 999.5 in half steps must share a few raster sizes, or each step of an
  // animation would add glyphs of its own.
  for (int size = 0; size < 2000; ++size) sizes.insert(GlyphAtlas::RasterSize(size * 0.5f));
  EXPECT_LE(sizes.size(), 13u);
}

TEST(GlyphAtlas, LetsGoOfOldPagesWhenFull) {
  GlyphAtlas atlas;
  const Typeface& face = Typeface::Fallback();
  const unsigned letter = *face.FindGlyph('A');
  // A weak pointer watches the page without keeping it alive, so it expires as soon as the atlas
  // lets go.
  const std::weak_ptr<const Picture> first = atlas.Find(face, letter, 256, 0).page;
  ASSERT_FALSE(first.expired());
  for (unsigned glyph = 1; glyph < 300; ++glyph) atlas.Find(face, glyph, 256, 0);
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(atlas.Find(face, letter, 256, 0).page);
}

}  // namespace
}  // namespace kv

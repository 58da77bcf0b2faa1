/*
 * Opens one font file in both FreeType and HarfBuzz and answers questions about its glyphs. A
 * character becomes a glyph number through HarfBuzz, and Render hands that number to FreeType,
 * which works because both read face 0 of the same file. Measures are divided by the units per em,
 * so a caller multiplies them by a type size; only Render works in pixels. Const methods still
 * change shared state: Kerning fills a cache, and Render resizes the one FreeType face and
 * overwrites its glyph slot, so calls on one object must not overlap.
 */
#include "platform/render/text/typeface.h"

#include <array>
#include <unordered_map>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <hb.h>

#include "platform/base/install_folder.h"

namespace kv {
namespace {

struct FontDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
  void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
  void operator()(hb_face_t* face) const { hb_face_destroy(face); }
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};

template <typename T>
using FontPointer = std::unique_ptr<T, FontDeleter>;

std::filesystem::path FontFile(std::string_view name) {
  return AssetFolder() / "fonts" / name;
}

}  // namespace

// FreeType draws the glyphs. It cannot read OpenType kerning, so HarfBuzz does the measuring.
struct Typeface::Font {
  FontPointer<FT_LibraryRec_> library;
  FT_Face face = nullptr;  // Owned by the library.
  FontPointer<hb_font_t> measures;
  float capHeight = 0;
  std::unordered_map<std::uint64_t, float> kerning;

  // No scale is set on the HarfBuzz font, so its positions are in font units: with 1000 to the em,
  // 700 becomes 0.7.
  float ToFraction(hb_position_t units) const {
    return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
  }

  float ShapeKerning(char32_t left, char32_t right) const {
    const std::array<hb_codepoint_t, 2> pair{left, right};
    const FontPointer<hb_buffer_t> buffer(hb_buffer_create());
    hb_buffer_add_codepoints(buffer.get(), pair.data(), 2, 0, 2);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(measures.get(), buffer.get(), nullptr, 0);
    if (hb_buffer_get_length(buffer.get()) != 2) return 0;  // They made a ligature.
    const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
    const hb_position_t kerned = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
    // Shaped advance minus plain advance leaves the kerning: 560 - 600 is -40 units, or -0.04 at
    // 1000 to the em. The plain one is that of the shaped glyph, so a substitution does not count
    // as kerning.
    return ToFraction(kerned - hb_font_get_glyph_h_advance(measures.get(), glyph));
  }
};

Typeface::Typeface(const std::filesystem::path& file) : font_(std::make_unique<Font>()) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) font_->library.reset(library);
  // The null check comes first, as FT_New_Face needs a working library. On a throw, font_ is
  // already built, so its destructor closes what was opened.
  if (!font_->library || FT_New_Face(library, file.c_str(), 0, &font_->face) != 0) {
    throw std::runtime_error(fmt::format("Cannot read the font {}", file.string()));
  }
  const FontPointer<hb_blob_t> blob(hb_blob_create_from_file(file.c_str()));
  const FontPointer<hb_face_t> face(hb_face_create(blob.get(), 0));
  // The font holds a reference to the face, and the face to the blob, so both locals may go.
  font_->measures.reset(hb_font_create(face.get()));

  hb_glyph_extents_t capital{};
  // FindGlyph reads `measures`, so this must follow the reset above.
  hb_font_get_glyph_extents(font_->measures.get(), FindGlyph('H').value_or(0), &capital);
  font_->capHeight = font_->ToFraction(capital.y_bearing);
}

Typeface::~Typeface() = default;

const Typeface& Typeface::Of(FontWeight weight) {
  // The order must match FontWeight, whose value is the index.
  static const std::array<Typeface, 3> faces{Typeface(FontFile("LeagueSpartan-Bold.otf")),
                                             Typeface(FontFile("LeagueSpartan-ExtraBold.otf")),
                                             Typeface(FontFile("LeagueSpartan-Black.otf"))};
  return faces.at(static_cast<std::size_t>(weight));
}

const Typeface& Typeface::Fallback() {
  static const Typeface face(FontFile("DejaVuSans-Bold.ttf"));
  return face;
}

std::optional<unsigned> Typeface::FindGlyph(char32_t character) const {
  hb_codepoint_t glyph = 0;
  if (!hb_font_get_nominal_glyph(font_->measures.get(), character, &glyph)) return std::nullopt;
  return glyph;
}

float Typeface::Advance(unsigned glyph) const {
  return font_->ToFraction(hb_font_get_glyph_h_advance(font_->measures.get(), glyph));
}

float Typeface::Kerning(char32_t left, char32_t right) const {
  // The left character fills the upper 32 bits, so AV and VA get separate entries. A kerning of 0
  // is stored too, and its pair is shaped only once.
  const auto [entry, isNew] = font_->kerning.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) entry->second = font_->ShapeKerning(left, right);
  return entry->second;
}

float Typeface::CapHeight() const {
  return font_->capHeight;
}

GlyphImage Typeface::Render(unsigned glyph, int pixelSize) const {
  if (FT_Set_Pixel_Sizes(font_->face, 0, pixelSize) != 0) return {};
  if (FT_Load_Glyph(font_->face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
  const FT_GlyphSlotRec& slot = *font_->face->glyph;
  GlyphImage image{Bitmap({slot.bitmap.width, slot.bitmap.rows}),
                   {slot.bitmap_left, slot.bitmap_top}};
  if (image.bitmap.pixels.empty()) return {};
  const unsigned char* row = slot.bitmap.buffer;
  // Rows lie `pitch` bytes apart, which need not equal the width.
  for (int y = 0; y < image.bitmap.size.y; ++y, row += slot.bitmap.pitch) {
    std::transform(row, row + slot.bitmap.width, &image.bitmap.At(0, y), WhitePixel);
  }
  return image;
}

}  // namespace kv

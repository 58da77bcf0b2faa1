/*
 * Turns a draw list into pixels on the processor. Both forms of Draw hand batches to DrawBatch in
 * turn, which gets the texture from Load and passes each three vertices to DrawTriangle; that
 * walks the rows the triangle covers and lays its pixels over the frame with Blended. Colours are
 * taken as already multiplied by their alpha. OpaqueCores and InkedReaches go through the same
 * Load and cache, so a texture made while planning can serve the drawing that follows.
 */
#include "platform/render/rasteriser.h"

#include <array>
#include <cmath>

#include "platform/render/draw_list.h"

namespace kv {
namespace {

using Vertex = DrawList::Vertex;

// Combines two pixels channel by channel.
template <typename Operation>
Pixel Combine(Pixel a, Pixel b, Operation operation) {
  return PackPixel(operation(RedOf(a), RedOf(b)), operation(GreenOf(a), GreenOf(b)),
                   operation(BlueOf(a), BlueOf(b)), operation(AlphaOf(a), AlphaOf(b)));
}

// Adding 127 rounds to the nearest, so 255 leaves the other channel as it was: 128 * 255 gives
// (32640 + 127) / 255 = 128.
Pixel Product(Pixel a, Pixel b) {
  return Combine(a, b, [](unsigned x, unsigned y) { return (x * y + 127) / 255; });
}

Pixel Sum(Pixel a, Pixel b) {
  return Combine(a, b, [](unsigned x, unsigned y) { return std::min(x + y, 255u); });
}

// The source is added unscaled, as its alpha is already in it. Multiplying changes only its colour
// and keeps its own alpha. The weight adds 1 from alpha 128 up, so 127 stays 127 and 254 becomes
// 255.
Pixel Blended(Pixel source, Pixel behind, bool multiply) {
  if (source == 0) return behind;
  if (multiply) source = (Product(source, behind) & ~kOpaqueBlack) | (source & kOpaqueBlack);
  const unsigned alpha = AlphaOf(source);
  if (alpha == 255) return source;
  return Sum(source, MixPixels(behind, 0, alpha + alpha / 128)) | kOpaqueBlack;
}

// The first pixel whose centre is at or past `edge`. Triangles that share an edge agree on it, so
// none is drawn twice or left out.
int FirstPixel(float edge, float low, float high) {
  // An edge at 2.5 gives pixel 2 and one at 2.6 gives 3. Clamping comes before the cast, so that
  // an edge far outside still fits an int.
  return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), low, high));
}

// Needs the two heights to differ. DrawTriangle sees to that: a row's centre is at or past the
// upper corner and before the lower one.
float EdgeAt(Vec2 upper, Vec2 lower, float y) {
  return upper.x + (lower.x - upper.x) * ((y - upper.y) / (lower.y - upper.y));
}

// Where on the texture each pixel of a triangle lies, in the units of Bitmap::Sample.
struct TextureMapping {
  using Point = glm::dvec2;

  // Solves for the change in texture position per pixel across and down, in 256ths of a texel. The
  // 127.5 is half a texel less the 0.5 that makes the later cast round. Drawn at one texel a pixel
  // from 0, the origin is 0 - 127.5 + 128 = 0.5, so pixel 3 gets 768.5, cut to 768: texel 3
  // exactly.
  TextureMapping(const std::array<Vertex, 3>& corners, glm::ivec2 textureSize) {
    const auto texel = [&](int i) { return Point(corners[i].uv) * Point(textureSize) * 256.0; };
    const Point first(corners[0].position);
    const Point b = Point(corners[1].position) - first;
    const Point c = Point(corners[2].position) - first;
    const double area = b.x * c.y - b.y * c.x;
    // A triangle with next to no area would divide by almost nothing; its steps stay 0, so it
    // reads one place throughout.
    if (std::abs(area) > 1e-3) {
      perColumn = ((texel(1) - texel(0)) * c.y - (texel(2) - texel(0)) * b.y) / area;
      perRow = ((texel(2) - texel(0)) * b.x - (texel(1) - texel(0)) * c.x) / area;
    }
    origin = texel(0) - 127.5 + perColumn * (0.5 - first.x) + perRow * (0.5 - first.y);
  }

  Point At(int x, int y) const { return origin + perColumn * Point(x) + perRow * Point(y); }

  Point origin{0};
  Point perColumn{0};
  Point perRow{0};
};

void DrawTriangle(Bitmap& frame, std::array<Vertex, 3> corners, const DrawList::Batch& batch,
                  const Rect& clip, const Bitmap* texture) {
  std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
  const auto& [top, middle, bottom] = corners;
  // One corner's colour fills the whole triangle; nothing is blended between corners.
  const Pixel tint = PackPixel(top.red, top.green, top.blue, top.alpha);
  const TextureMapping mapping(corners, texture ? texture->size : glm::ivec2(0));
  const auto [low, high] = clip;

  const int endRow = FirstPixel(bottom.position.y, low.y, high.y);
  for (int y = FirstPixel(top.position.y, low.y, high.y); y < endRow; ++y) {
    const float centre = static_cast<float>(y) + 0.5f;
    const float longEdge = EdgeAt(top.position, bottom.position, centre);
    // The long edge spans all the rows, while the other side changes edge at the middle corner.
    const float shortEdge = centre < middle.position.y
                                ? EdgeAt(top.position, middle.position, centre)
                                : EdgeAt(middle.position, bottom.position, centre);
    // The middle corner may lie on either side of the long edge, so the two are put in order here.
    const int begin = FirstPixel(std::min(longEdge, shortEdge), low.x, high.x);
    const int end = FirstPixel(std::max(longEdge, shortEdge), low.x, high.x);
    Pixel* row = &frame.At(0, y);
    // Worked out at each pixel from the row's start, as a card does: stepped along the row from
    // where the scissor begins, it could come out a hair otherwise and read another texel.
    const TextureMapping::Point rowStart = mapping.At(0, y);
    double column = begin;
    for (int x = begin; x < end; ++x, ++column) {
      Pixel source = tint;
      if (texture) {
        const TextureMapping::Point at = rowStart + mapping.perColumn * column;
        source = texture->Sample(static_cast<int>(at.x), static_cast<int>(at.y));
        if (tint != kOpaqueWhite && source != 0) source = Product(source, tint);
      }
      row[x] = Blended(source, row[x], batch.multiply);
    }
  }
}

}  // namespace

Bitmap Rasteriser::Draw(const DrawList& list) {
  Bitmap frame(list.PixelSize(), kOpaqueBlack);
  for (const DrawList::Batch& batch : list.Batches()) DrawBatch(frame, list, batch, batch.clip);
  textures_.EndFrame();
  return frame;
}

void Rasteriser::Draw(Bitmap& frame, const DrawList& list, std::span<const DrawPiece> pieces) {
  for (const DrawPiece& piece : pieces) {
    const DrawList::Batch& batch = list.Batches()[piece.batch];
    // As a graphics card draws the call, through the scissor alone: the batch's clip is the
    // plan's to keep to.
    const Rect scissor{piece.scissor.min, piece.scissor.max};
    // Cutting to the frame keeps the rows and columns that FirstPixel returns inside the bitmap.
    DrawBatch(frame, list, batch, scissor.Intersection({{0, 0}, Vec2(frame.size)}));
  }
  textures_.EndFrame();
}

std::vector<Rect> Rasteriser::OpaqueCores(const DrawList& list) {
  std::vector<Rect> cores;
  for (const DrawList::Batch& batch : list.Batches()) {
    const Loaded* loaded = Load(batch.texture);
    // One entry for each batch, in order, so the batch's index finds it. Plain colour counts as
    // opaque here whatever the alpha of its vertices, since only the texture is judged.
    cores.push_back(loaded ? loaded->core : kWhollyOpaque);
  }
  return cores;
}

std::vector<Rect> Rasteriser::InkedReaches(const DrawList& list) {
  std::vector<Rect> inks;
  for (const DrawList::Batch& batch : list.Batches()) {
    const Loaded* loaded = Load(batch.texture);
    inks.push_back(loaded ? loaded->ink : kInkedThroughout);
  }
  return inks;
}

void Rasteriser::DrawBatch(Bitmap& frame, const DrawList& list, const DrawList::Batch& batch,
                           const Rect& clip) {
  const Loaded* loaded = Load(batch.texture);
  const Bitmap* texture = loaded ? loaded->pixels.get() : nullptr;
  const std::span<const Vertex> vertices = list.VerticesOf(batch);
  // The vertices come in threes, with none shared, so their count must be a multiple of three.
  for (std::size_t i = 0; i < vertices.size(); i += 3) {
    DrawTriangle(frame, {vertices[i], vertices[i + 1], vertices[i + 2]}, batch, clip, texture);
  }
}

const Rasteriser::Loaded* Rasteriser::Load(const Texture& texture) {
  if (!texture.picture) return nullptr;
  Loaded& loaded = textures_.Use(texture);
  // The pixels are tested too, because an entry not yet filled has revision 0, which could match
  // the texture's.
  if (!loaded.pixels || loaded.revision != texture.Revision()) {
    loaded = {texture.MakePixels(), texture.Revision()};
    // An opaque bitmap needs neither of the two searches below.
    const bool opaque = loaded.pixels->IsOpaque();
    loaded.core = opaque ? kWhollyOpaque : OpaqueCoreOf(*loaded.pixels);
    loaded.ink = opaque ? kInkedThroughout : InkedReachOf(*loaded.pixels);
  }
  return &loaded;
}

}  // namespace kv

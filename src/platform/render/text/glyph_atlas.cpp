#include "platform/render/text/glyph_atlas.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace kv {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMostPages = 5;
constexpr int kMargin = 1;  // Clear pixels around a glyph, for the filter to fade into.

// Small text is kept finer than it is drawn, so that it is crisp wherever it falls between pixels.
constexpr float kOversampling = 1.6f;
constexpr float kOversampledUpTo = 72;
constexpr float kSmallestRaster = 16;
constexpr float kLargestRaster = 256;
constexpr float kSizesPerDoubling = 3;

constexpr float kOutlineStepsPerPixel = 4;
constexpr float kWidestOutline = 0.3f;

constexpr std::int64_t kFar = std::numeric_limits<std::int64_t>::max() / 4;

bool IsOnEdge(const Bitmap& glyph, int x, int y) {
  if (glyph.At(x, y) == 0) return false;
  if (x == 0 || y == 0 || x == glyph.size.x - 1 || y == glyph.size.y - 1) return true;
  return (glyph.At(x - 1, y) & glyph.At(x + 1, y) & glyph.At(x, y - 1) & glyph.At(x, y + 1)) !=
         kOpaqueWhite;
}

// A pixel nearer than this inside an outline's width to the glyph's edge is covered whole. Working
// out which those are pays for itself only on wide outlines.
constexpr float kSolidWithin = 1.5f;
constexpr float kLeastSolidWidth = 3;

// The disc's cells that a radius up to one past `radius` can cover, each with its distance from the
// centre, worked out once for a whole glyph; those `solid` or nearer are left out.
struct DiscCell {
  glm::ivec2 offset;
  float distance;
};

std::vector<DiscCell> DiscCells(float radius, int reach, float solid) {
  std::vector<DiscCell> cells;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      const float distance = std::sqrt(static_cast<float>(x * x + y * y));
      if (distance < radius + 1 && !(distance <= solid)) cells.push_back({{x, y}, distance});
    }
  }
  return cells;
}

void StampDisc(Bitmap& target, glm::ivec2 centre, float radius, std::span<const DiscCell> cells) {
  for (const DiscCell& cell : cells) {
    Pixel& pixel = target.At(centre.x + cell.offset.x, centre.y + cell.offset.y);
    if (pixel == kOpaqueWhite) continue;
    const float cover = Clamp01(radius - cell.distance);
    pixel = std::max(pixel, WhitePixel(static_cast<unsigned>(cover * 255)));
  }
}

// The squared distance of each of `count` places, `stride` apart, to the nearest marked one along
// their line: the lower envelope of a parabola rooted at each marked place.
void SquaredDistancesAlong(std::int64_t* values, int count, int stride, std::vector<int>& roots,
                           std::vector<double>& starts, std::vector<std::int64_t>& found) {
  const auto at = [&](int place) { return values[static_cast<std::ptrdiff_t>(place) * stride]; };
  const auto meeting = [&](int left, int right) {
    const std::int64_t lift =
        (at(right) + std::int64_t{right} * right) - (at(left) + std::int64_t{left} * left);
    return static_cast<double>(lift) / (2.0 * (right - left));
  };
  int last = -1;
  for (int place = 0; place < count; ++place) {
    if (at(place) >= kFar) continue;
    double start = -std::numeric_limits<double>::infinity();
    while (last >= 0 && (start = meeting(roots[last], place)) <= starts[last]) --last;
    ++last;
    roots[last] = place;
    starts[last] = last == 0 ? -std::numeric_limits<double>::infinity() : start;
  }
  if (last < 0) return;
  for (int place = 0, parabola = 0; place < count; ++place) {
    while (parabola < last && starts[parabola + 1] <= place) ++parabola;
    const std::int64_t apart = place - roots[parabola];
    found[place] = apart * apart + at(roots[parabola]);
  }
  for (int place = 0; place < count; ++place)
    values[static_cast<std::ptrdiff_t>(place) * stride] = found[place];
}

// The squared distance of each pixel to the nearest of `marks`, exactly: down the columns, then
// along the rows.
std::vector<std::int64_t> SquaredDistances(glm::ivec2 size, std::span<const glm::ivec2> marks) {
  std::vector<std::int64_t> distances(static_cast<std::size_t>(size.x) * size.y, kFar);
  for (const glm::ivec2 mark : marks)
    distances[static_cast<std::size_t>(mark.y) * size.x + mark.x] = 0;
  const int longest = std::max(size.x, size.y);
  std::vector<int> roots(longest);
  std::vector<double> starts(longest);
  std::vector<std::int64_t> found(longest);
  for (int x = 0; x < size.x; ++x) {
    SquaredDistancesAlong(&distances[x], size.y, size.x, roots, starts, found);
  }
  for (int y = 0; y < size.y; ++y) {
    SquaredDistancesAlong(&distances[static_cast<std::size_t>(y) * size.x], size.x, 1, roots,
                          starts, found);
  }
  return distances;
}

// Rolls a disc along the edge, which rounds every join and cannot leave holes as stroking can.
// Where a wide disc would cover a pixel whole from some edge pixel, it is filled at once, and the
// discs are rolled only where they thin out.
GlyphImage Widened(const GlyphImage& plain, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  GlyphImage wide{Bitmap(plain.bitmap.size + 2 * reach),
                  plain.upperLeft + glm::ivec2(-reach, reach)};
  wide.bitmap.Paste(plain.bitmap, {reach, reach});
  std::vector<glm::ivec2> edge;
  for (int y = 0; y < plain.bitmap.size.y; ++y) {
    for (int x = 0; x < plain.bitmap.size.x; ++x) {
      if (IsOnEdge(plain.bitmap, x, y)) edge.emplace_back(x + reach, y + reach);
    }
  }
  float solid = -1;
  if (radius - kSolidWithin >= kLeastSolidWidth && !edge.empty()) {
    solid = radius - kSolidWithin;
    const std::vector<std::int64_t> distances = SquaredDistances(wide.bitmap.size, edge);
    for (std::size_t i = 0; i < distances.size(); ++i) {
      if (std::sqrt(static_cast<float>(distances[i])) <= solid)
        wide.bitmap.pixels[i] = kOpaqueWhite;
    }
  }
  const std::vector<DiscCell> cells = DiscCells(radius, reach, solid);
  for (const glm::ivec2 centre : edge) {
    const Pixel pixel = plain.bitmap.At(centre.x - reach, centre.y - reach);
    const float cover = static_cast<float>(AlphaOf(pixel)) / 255;
    StampDisc(wide.bitmap, centre, radius + cover, cells);
  }
  return wide;
}

}  // namespace

int GlyphAtlas::RasterSize(float realSize) {
  const float wanted = std::max(realSize, std::min(realSize * kOversampling, kOversampledUpTo));
  const float bounded = std::min(kLargestRaster, std::max(kSmallestRaster, wanted));
  const float step = std::ceil(std::log2(bounded) * kSizesPerDoubling);
  return static_cast<int>(std::lround(std::exp2(step / kSizesPerDoubling)));
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Typeface& face, unsigned glyph, int rasterSize,
                                          float outline) {
  const float radius = std::min(Clamp01(outline), kWidestOutline) * static_cast<float>(rasterSize);
  const float steps = std::round(radius * kOutlineStepsPerPixel);
  const Key key{&face, glyph, rasterSize, static_cast<int>(steps)};
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;

  GlyphImage image = face.Render(glyph, rasterSize);
  if (image.bitmap.pixels.empty()) return entries_[key];
  if (steps > 0) image = Widened(image, steps / kOutlineStepsPerPixel);
  Entry entry = Store(image, rasterSize);
  return entries_[key] = std::move(entry);
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphImage& image, int rasterSize) {
  const glm::ivec2 size = image.bitmap.size + 2 * kMargin;
  if (size.x > kPageSide || size.y > kPageSide) return {};
  const glm::ivec2 corner = Reserve(size);
  alpha_->Paste(image.bitmap, corner + kMargin);

  const auto scaled = [size](glm::ivec2 lowerLeft, int unit) {
    return Rect{Vec2(lowerLeft) / Vec2(unit), Vec2(lowerLeft + size) / Vec2(unit)};
  };
  return {page_,
          {scaled(image.upperLeft + glm::ivec2(-kMargin, kMargin - size.y), rasterSize),
           scaled({corner.x, kPageSide - corner.y - size.y}, kPageSide)}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  if (pen_.x + size.x > kPageSide) {
    pen_ = {0, pen_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (!page_ || pen_.y + size.y > kPageSide) StartPage();
  const glm::ivec2 corner = pen_;
  pen_.x += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return corner;
}

// A full atlas starts over. The frame being built holds on to the pages that it has drawn from.
void GlyphAtlas::StartPage() {
  if (pageCount_ == kMostPages) {
    entries_.clear();
    pageCount_ = 0;
    ++generation_;
  }
  ++pageCount_;
  alpha_ = std::make_shared<AlphaMap>(glm::ivec2(kPageSide));
  page_ = MakePicture(alpha_);
  pen_ = {0, 0};
  shelfHeight_ = 0;
}

}  // namespace kv

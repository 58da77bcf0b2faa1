#include "platform/render/draw_plan.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <queue>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace kv {
namespace {

using Vertex = DrawList::Vertex;
static_assert(sizeof(Vertex) == 20, "vertices are compared as bytes, so they have no padding");

// Past this many pieces a batch is drawn also where it is hidden: more calls would cost more.
constexpr std::size_t kMostPieces = 16;
// The largest opaque rectangles found so far, which hide what lies under them. Smaller ones save
// less than it costs to cut around them.
constexpr std::size_t kMostOccluders = 48;
constexpr long long kSmallestOccluder = 16 * 16;
// Damaged rectangles are merged down to this many.
constexpr std::size_t kMostDamage = 16;
// A pixel counts as inside a rectangle only this far in: the driver's arithmetic is not exact.
constexpr float kSlack = 1.0f / 16;
// Corners further out than this are held there, so that they stay whole numbers of pixels.
constexpr float kFarthestPixel = 1 << 30;
// Beyond a texture's edges, which repeat when sampled.
constexpr float kBeyondLow = -1;
constexpr float kBeyondHigh = 2;

// The pieces of `from` outside `hole`, appended to `into`; `from` whole when the pixels that the
// hole saves cost less than the calls that the pieces outside it add, at `pixelsPerCall`.
void Subtract(const PixelRect& from, const PixelRect& hole, long long pixelsPerCall,
              std::vector<PixelRect>& into) {
  const PixelRect cut = from.Intersection(hole);
  if (cut.IsEmpty()) {
    into.push_back(from);
    return;
  }
  const int added = (from.min.y < cut.min.y) + (cut.max.y < from.max.y) + (from.min.x < cut.min.x) +
                    (cut.max.x < from.max.x) - 1;
  if (cut.Area() < pixelsPerCall * added) {
    into.push_back(from);
    return;
  }
  if (from.min.y < cut.min.y) into.push_back({from.min, {from.max.x, cut.min.y}});
  if (cut.max.y < from.max.y) into.push_back({{from.min.x, cut.max.y}, from.max});
  if (from.min.x < cut.min.x) into.push_back({{from.min.x, cut.min.y}, {cut.min.x, cut.max.y}});
  if (cut.max.x < from.max.x) into.push_back({{cut.max.x, cut.min.y}, {from.max.x, cut.max.y}});
}

bool SameCorner(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.uv == b.uv;
}

// Whether each side of the quad a b c d runs along an axis of the screen, with the texture
// coordinate across it constant, so that the texture lies upright on it, unturned.
bool IsUpright(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto side = [](const Vertex& from, const Vertex& to) {
    const bool alongY = from.position.x == to.position.x && from.uv.x == to.uv.x;
    const bool alongX = from.position.y == to.position.y && from.uv.y == to.uv.y;
    return alongX != alongY;
  };
  return side(a, b) && side(b, c) && side(c, d) && side(d, a);
}

// On one axis, the stretch of the screen between `from` and `to`, with texture coordinates
// `fromAt` and `toAt`, at which the coordinate lies within `core`.
std::optional<std::pair<float, float>> CoreSpan(float from, float to, float fromAt, float toAt,
                                                float coreMin, float coreMax) {
  const float low = std::min(from, to);
  const float high = std::max(from, to);
  if (fromAt == toAt) {
    if (fromAt < coreMin || fromAt > coreMax) return std::nullopt;
    return std::pair(low, high);
  }
  const auto at = [&](float coordinate) {
    return from + (coordinate - fromAt) / (toAt - fromAt) * (to - from);
  };
  const float first = std::max(low, std::min(at(coreMin), at(coreMax)));
  const float last = std::min(high, std::max(at(coreMin), at(coreMax)));
  if (!(first < last)) return std::nullopt;
  return std::pair(first, last);
}

// The pixels whose centres lie within a stretch, kSlack inside it.
std::pair<int, int> PixelsWithin(std::pair<float, float> span) {
  return {static_cast<int>(std::ceil(span.first + kSlack - 0.5f)),
          static_cast<int>(std::floor(span.second - kSlack - 0.5f)) + 1};
}

// The pixels whose centres may lie within a stretch, kSlack beyond it.
std::pair<int, int> PixelsTouching(std::pair<float, float> span) {
  return {static_cast<int>(std::ceil(span.first - kSlack - 0.5f)),
          static_cast<int>(std::floor(span.second + kSlack - 0.5f)) + 1};
}

class Occluders {
public:
  const std::vector<PixelRect>& Largest() const { return rects_; }

  // The quads of an opaque batch, at the pixels where they show their texture's opaque core.
  void AddFrom(const DrawList& list, const DrawList::Batch& batch, const Rect& core) {
    const std::span<const Vertex> vertices = list.VerticesOf(batch);
    const PixelRect clip = BoundsOf(list, batch);
    for (std::size_t i = 0; i + 6 <= vertices.size();) {
      const Vertex& a = vertices[i];
      const Vertex& c = vertices[i + 2];
      const bool halves = SameCorner(vertices[i + 3], a) && SameCorner(vertices[i + 4], c);
      if (!halves || !IsUpright(a, vertices[i + 1], c, vertices[i + 5])) {
        i += 3;
        continue;
      }
      i += 6;
      const auto x = CoreSpan(a.position.x, c.position.x, a.uv.x, c.uv.x, core.min.x, core.max.x);
      const auto y = CoreSpan(a.position.y, c.position.y, a.uv.y, c.uv.y, core.min.y, core.max.y);
      if (!x || !y) continue;
      const auto [left, right] = PixelsWithin(*x);
      const auto [top, bottom] = PixelsWithin(*y);
      Add(PixelRect{{left, top}, {right, bottom}}.Intersection(clip));
    }
  }

private:
  void Add(const PixelRect& rect) {
    if (rect.Area() < kSmallestOccluder) return;
    if (rects_.size() == kMostOccluders) {
      if (rects_.back().Area() >= rect.Area()) return;
      rects_.pop_back();
    }
    rects_.insert(std::ranges::upper_bound(rects_, rect.Area(), std::greater{}, &PixelRect::Area),
                  rect);
  }

  std::vector<PixelRect> rects_;  // Largest first.
};

// Keeps the rectangles apart, so that no pixel is drawn twice, and few.
void AddDamage(std::vector<PixelRect>& damage, PixelRect rect) {
  if (rect.IsEmpty()) return;
  for (auto overlap = damage.begin(); overlap != damage.end();) {
    if (overlap->Intersection(rect).IsEmpty()) {
      ++overlap;
      continue;
    }
    rect = rect.Union(*overlap);
    damage.erase(overlap);
    overlap = damage.begin();
  }
  damage.push_back(rect);
  if (damage.size() <= kMostDamage) return;
  std::pair<std::size_t, std::size_t> cheapest{0, 1};
  long long leastGrowth = -1;
  for (std::size_t i = 0; i < damage.size(); ++i) {
    for (std::size_t j = i + 1; j < damage.size(); ++j) {
      const long long growth =
          damage[i].Union(damage[j]).Area() - damage[i].Area() - damage[j].Area();
      if (leastGrowth < 0 || growth < leastGrowth) cheapest = {i, j}, leastGrowth = growth;
    }
  }
  const PixelRect merged = damage[cheapest.first].Union(damage[cheapest.second]);
  damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
  damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
  AddDamage(damage, merged);
}

// Where the quads of a batch can leave a mark, as rectangles apart; none when it can leave none,
// and nothing known when a triangle is not half of an upright quad.
std::optional<std::vector<PixelRect>> InkedParts(const DrawList& list, const DrawList::Batch& batch,
                                                 const Rect& ink) {
  std::vector<PixelRect> parts;
  if (ink.IsEmpty()) return parts;
  const std::span<const Vertex> vertices = list.VerticesOf(batch);
  const PixelRect clip = BoundsOf(list, batch);
  for (std::size_t i = 0; i < vertices.size(); i += 6) {
    if (i + 6 > vertices.size()) return std::nullopt;
    const Vertex& a = vertices[i];
    const Vertex& c = vertices[i + 2];
    const bool halves = SameCorner(vertices[i + 3], a) && SameCorner(vertices[i + 4], c);
    if (!halves || !IsUpright(a, vertices[i + 1], c, vertices[i + 5])) return std::nullopt;
    const auto x = CoreSpan(a.position.x, c.position.x, a.uv.x, c.uv.x, ink.min.x, ink.max.x);
    const auto y = CoreSpan(a.position.y, c.position.y, a.uv.y, c.uv.y, ink.min.y, ink.max.y);
    if (!x || !y) continue;
    const auto [left, right] = PixelsTouching(*x);
    const auto [top, bottom] = PixelsTouching(*y);
    AddDamage(parts, PixelRect{{left, top}, {right, bottom}}.Intersection(clip));
  }
  return parts;
}

long long AreaOf(std::span<const PixelRect> rects) {
  long long area = 0;
  for (const PixelRect& rect : rects) area += rect.Area();
  return area;
}

// Cuts the pieces of a batch to where it can leave a mark, unless that takes too many pieces or
// the calls added cost more than the pixels saved.
void CutToInk(const DrawList& list, const DrawList::Batch& batch, const Rect& ink,
              long long pixelsPerCall, std::vector<PixelRect>& pieces,
              std::vector<PixelRect>& spare) {
  const std::optional<std::vector<PixelRect>> inked = InkedParts(list, batch, ink);
  if (!inked) return;
  spare.clear();
  for (const PixelRect& piece : pieces) {
    for (const PixelRect& part : *inked) {
      if (const PixelRect kept = piece.Intersection(part); !kept.IsEmpty()) spare.push_back(kept);
    }
  }
  if (spare.size() > kMostPieces) return;
  const auto added = static_cast<long long>(spare.size()) - static_cast<long long>(pieces.size());
  if (AreaOf(pieces) - AreaOf(spare) < pixelsPerCall * added) return;
  std::swap(pieces, spare);
}

// Where the triangles of a batch that has changed may have left a mark, or may leave one: each
// its own, since a batch of many small ones, such as particles, spans much that it does not touch.
void AddDamageOf(std::vector<PixelRect>& damage, std::span<const Vertex> vertices,
                 const PixelRect& bounds) {
  constexpr std::size_t kMostTriangles = 128;
  if (vertices.size() > 3 * kMostTriangles) return AddDamage(damage, bounds);
  for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3) {
    const Vec2 low = glm::min(glm::min(vertices[i].position, vertices[i + 1].position),
                              vertices[i + 2].position);
    const Vec2 high = glm::max(glm::max(vertices[i].position, vertices[i + 1].position),
                               vertices[i + 2].position);
    const Vec2 far(kFarthestPixel);
    const PixelRect reach{glm::ivec2(glm::clamp(glm::floor(low), -far, far)),
                          glm::ivec2(glm::clamp(glm::ceil(high), -far, far))};
    AddDamage(damage, reach.Intersection(bounds));
  }
}

// A batch's clip in pixels, which are whole already.
PixelRect PixelsOf(const Rect& clip) {
  return {glm::ivec2(clip.min), glm::ivec2(clip.max)};
}

// The reach of a piece of a batch: the whole of the part of the area that it lies in, within the
// batch's clip, unless the batch is drawn in more than one piece there, which must not overlap.
PixelRect ReachOf(const PixelRect& piece, std::span<const PixelRect> parts,
                  std::span<const PixelRect> pieces, std::span<const PixelRect> reaches) {
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (parts[k].Intersection(piece) != piece) continue;
    const auto within = std::ranges::count_if(
        pieces, [&](const PixelRect& other) { return parts[k].Intersection(other) == other; });
    return within == 1 ? reaches[k] : piece;
  }
  return piece;
}

// Of all that SameBatch compares.
std::uint64_t HashOf(const DrawList& list, const DrawList::Batch& batch, unsigned revision) {
  constexpr std::uint64_t kPrime = 0x100000001b3;
  std::uint64_t hash = 0xcbf29ce484222325;
  const auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * kPrime; };
  mix(reinterpret_cast<std::uintptr_t>(batch.texture.picture.get()));
  mix(static_cast<std::uint64_t>(batch.texture.extent.x) << 32 ^
      static_cast<std::uint32_t>(batch.texture.extent.y));
  mix(revision);
  mix(batch.vertexCount);
  const std::span<const Vertex> vertices = list.VerticesOf(batch);
  const std::string_view bytes(reinterpret_cast<const char*>(vertices.data()),
                               vertices.size_bytes());
  mix(std::hash<std::string_view>{}(bytes));
  return hash;
}

}  // namespace

Rect InkedReachOf(const Bitmap& bitmap) {
  glm::ivec2 low = bitmap.size;
  glm::ivec2 high(-1);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      // Colours are premultiplied, and light that is added has no alpha: only zero is clear.
      if (bitmap.At(x, y) == 0) continue;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x, y));
    }
  }
  if (high.x < 0) return {};
  // A sample reads a texel while it lies less than a texel from its centre; a texel more is
  // allowed for the driver's arithmetic. Beyond an edge, the edge repeats.
  const auto edge = [](int texel, int size, float outward) {
    if (texel == 0 && outward < 0) return kBeyondLow;
    if (texel == size - 1 && outward > 0) return kBeyondHigh;
    return (static_cast<float>(texel) + 0.5f + outward) / static_cast<float>(size);
  };
  return {{edge(low.x, bitmap.size.x, -2), edge(low.y, bitmap.size.y, -2)},
          {edge(high.x, bitmap.size.x, 2), edge(high.y, bitmap.size.y, 2)}};
}

Rect OpaqueCoreOf(const Bitmap& bitmap) {
  // Found on blocks of texels, which is a sixteenth of the work and loses little of any
  // rectangle that is worth the cutting: a block counts if all of its texels are opaque.
  constexpr int kBlock = 4;
  const glm::ivec2 blocks = (bitmap.size + kBlock - 1) / kBlock;
  std::vector<std::uint8_t> opaque(static_cast<std::size_t>(blocks.x) * blocks.y, 1);
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::uint8_t* row = &opaque[static_cast<std::size_t>(y / kBlock) * blocks.x];
    for (int x = 0; x < bitmap.size.x; ++x) {
      if (AlphaOf(bitmap.At(x, y)) != 255) row[x / kBlock] = 0;
    }
  }
  // The largest rectangle under the histogram of opaque blocks above each row's blocks.
  std::vector<int> above(static_cast<std::size_t>(blocks.x) + 1, 0);
  std::vector<int> starts;
  long long bestArea = 0;
  PixelRect best;
  for (int y = 0; y < blocks.y; ++y) {
    for (int x = 0; x < blocks.x; ++x) {
      above[x] = opaque[static_cast<std::size_t>(y) * blocks.x + x] ? above[x] + 1 : 0;
    }
    starts.clear();
    for (int x = 0; x <= blocks.x; ++x) {
      while (!starts.empty() && above[starts.back()] >= above[x]) {
        const int tallest = above[starts.back()];
        starts.pop_back();
        const int left = starts.empty() ? 0 : starts.back() + 1;
        const long long area = static_cast<long long>(tallest) * (x - left);
        if (area > bestArea) bestArea = area, best = {{left, y + 1 - tallest}, {x, y + 1}};
      }
      starts.push_back(x);
    }
  }
  if (bestArea == 0) return {};
  const PixelRect texels{best.min * kBlock, glm::min(best.max * kBlock, bitmap.size)};
  // A sample at a texel's centre reads it alone; between two, it reads both.
  const auto edge = [](int texel, int size, float inward) {
    if (texel == 0) return kBeyondLow;
    if (texel == size) return kBeyondHigh;
    return (static_cast<float>(texel) + inward) / static_cast<float>(size);
  };
  const Rect core{
      {edge(texels.min.x, bitmap.size.x, 0.5f), edge(texels.min.y, bitmap.size.y, 0.5f)},
      {edge(texels.max.x, bitmap.size.x, -0.5f), edge(texels.max.y, bitmap.size.y, -0.5f)}};
  return core.IsEmpty() ? Rect{} : core;
}

PixelRect BoundsOf(const DrawList& list, const DrawList::Batch& batch) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Vertex& vertex : list.VerticesOf(batch)) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  const Rect reach = Rect{glm::floor(low), glm::ceil(high)}.Intersection(batch.clip);
  const PixelRect frame{{0, 0}, list.PixelSize()};
  if (reach.IsEmpty()) return {};
  return PixelRect{glm::ivec2(reach.min), glm::ivec2(reach.max)}.Intersection(frame);
}

bool FallsOnTexelCentres(const DrawList& list, const DrawList::Batch& batch) {
  const std::span<const Vertex> vertices = list.VerticesOf(batch);
  if (!batch.texture.picture || vertices.empty()) return false;
  const Vec2 size(batch.texture.PixelSize());
  // Three corners that each lie a whole number of pixels from where the texture puts them at its
  // own size, the same for all three, give a triangle that does so throughout.
  for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3) {
    std::optional<Vec2> shift;
    for (const Vertex& corner : vertices.subspan(i, 3)) {
      const Vec2 offset = corner.position - corner.uv * size;
      const Vec2 whole = glm::round(offset);
      if (glm::any(glm::greaterThan(glm::abs(offset - whole), Vec2(kTexelSlack)))) return false;
      if (shift && *shift != whole) return false;
      shift = whole;
    }
  }
  return true;
}

std::vector<DrawPiece> PlanDrawing(const DrawList& list, std::size_t first,
                                   std::span<const Rect> cores, std::span<const PixelRect> area,
                                   std::span<const Rect> inks, long long pixelsPerCall) {
  const std::span<const DrawList::Batch> batches = list.Batches();
  std::vector<DrawPiece> pieces;
  Occluders occluders;
  std::vector<PixelRect> parts;    // Of the area, where the batch's triangles lie.
  std::vector<PixelRect> reaches;  // Of those parts, within the batch's clip.
  std::vector<PixelRect> open;
  std::vector<PixelRect> left;
  const PixelRect frame{{0, 0}, list.PixelSize()};
  // From the front to the back, so that what is hidden is known when it comes.
  for (std::size_t i = batches.size(); i-- > first;) {
    const DrawList::Batch& batch = batches[i];
    const PixelRect bounds = BoundsOf(list, batch);
    parts.clear();
    reaches.clear();
    const PixelRect clip = PixelsOf(batch.clip).Intersection(frame);
    for (const PixelRect& part : area) {
      if (const PixelRect kept = part.Intersection(bounds); !kept.IsEmpty()) {
        parts.push_back(kept);
        reaches.push_back(part.Intersection(clip));
      }
    }
    open = parts;
    for (const PixelRect& hole : occluders.Largest()) {
      if (open.empty() || open.size() > kMostPieces) break;
      left.clear();
      for (const PixelRect& piece : open) Subtract(piece, hole, pixelsPerCall, left);
      std::swap(open, left);
    }
    if (!open.empty() && !inks.empty() && inks[i] != kInkedThroughout) {
      CutToInk(list, batch, inks[i], pixelsPerCall, open, left);
    }
    for (const PixelRect& piece : open) {
      pieces.push_back({i, piece, ReachOf(piece, parts, open, reaches)});
    }
    if (batch.solidColors && !batch.multiply && !cores[i].IsEmpty()) {
      occluders.AddFrom(list, batch, cores[i]);
    }
  }
  std::ranges::reverse(pieces);
  return pieces;
}

std::vector<DrawPiece> GroupAlike(const DrawList& list, std::span<const DrawPiece> pieces,
                                  std::span<const std::size_t> ways,
                                  std::span<const std::size_t> awaited) {
  const std::size_t count = pieces.size();
  // What each piece may touch, cut as widely as it may be.
  std::vector<PixelRect> touched(count);
  {
    std::unordered_map<std::size_t, PixelRect> bounds;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t batch = pieces[i].batch;
      auto [at, fresh] = bounds.try_emplace(batch);
      if (fresh) at->second = BoundsOf(list, list.Batches()[batch]);
      touched[i] = pieces[i].reach.Intersection(at->second);
    }
  }
  // The earlier pieces that each must follow, since they may touch a pixel that it touches; they
  // are looked for only among those that touch the same tile of the frame.
  constexpr int kTile = 64;
  const glm::ivec2 tiles = glm::max((list.PixelSize() + (kTile - 1)) / kTile, glm::ivec2(1));
  std::vector<std::vector<std::size_t>> onTile(static_cast<std::size_t>(tiles.x) * tiles.y);
  std::vector<std::vector<std::size_t>> followers(count);
  std::vector<std::size_t> waitingFor(count, 0);
  std::vector<std::size_t> lastFollower(count, count);  // So that each is counted once.
  for (std::size_t i = 0; i < count; ++i) {
    const PixelRect& rect = touched[i];
    if (rect.IsEmpty()) continue;
    const glm::ivec2 low = glm::clamp(rect.min / kTile, glm::ivec2(0), tiles - 1);
    const glm::ivec2 high = glm::clamp((rect.max - 1) / kTile, glm::ivec2(0), tiles - 1);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        std::vector<std::size_t>& here = onTile[static_cast<std::size_t>(y) * tiles.x + x];
        for (const std::size_t before : here) {
          if (lastFollower[before] == i || touched[before].Intersection(rect).IsEmpty()) continue;
          lastFollower[before] = i;
          followers[before].push_back(i);
          ++waitingFor[i];
        }
        here.push_back(i);
      }
    }
  }

  // Pieces alike are drawn the same way, with the same reach; one waited for is of a kind of its
  // batch's own.
  std::vector<bool> isAwaited(count);
  for (std::size_t i = 0; i < count; ++i) {
    isAwaited[i] = std::ranges::binary_search(awaited, pieces[i].batch);
  }
  const auto wayOf = [&](std::size_t i) {
    const PixelRect& reach = pieces[i].reach;
    const std::size_t batch = pieces[i].batch;
    return std::tuple(ways[batch], isAwaited[i] ? batch : std::numeric_limits<std::size_t>::max(),
                      reach.min.x, reach.min.y, reach.max.x, reach.max.y);
  };
  std::vector<std::size_t> kindOf(count);
  std::size_t kinds = 0;
  {
    std::vector<std::size_t> byWay(count);
    for (std::size_t i = 0; i < count; ++i) byWay[i] = i;
    std::ranges::sort(byWay, {}, wayOf);
    for (std::size_t k = 0; k < count; ++k) {
      if (k > 0 && wayOf(byWay[k]) != wayOf(byWay[k - 1])) ++kinds;
      kindOf[byWay[k]] = kinds;
    }
    if (count > 0) ++kinds;
  }
  std::vector<std::size_t> left(kinds, 0);
  for (const std::size_t kind : kindOf) ++left[kind];
  // Those free to go next, of each kind, earliest first, and the kinds that have any.
  using Earliest = std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>>;
  std::vector<Earliest> ready(kinds);
  // The kinds that have any free, best last: one not waited for; one all of whose pieces can go
  // now, which leaves none of it for later; then the one with the most; the earliest among equals.
  std::vector<bool> soon(kinds, true);  // Not waited for.
  for (std::size_t i = 0; i < count; ++i) {
    if (isAwaited[i]) soon[kindOf[i]] = false;
  }
  using Rank = std::tuple<bool, bool, std::size_t, std::size_t, std::size_t>;  // Its kind last.
  std::set<Rank> ranked;
  std::vector<std::optional<Rank>> rankOf(kinds);
  const auto rerank = [&](std::size_t kind) {
    if (rankOf[kind]) ranked.erase(*rankOf[kind]);
    rankOf[kind].reset();
    if (ready[kind].empty()) return;
    rankOf[kind] = Rank(soon[kind], ready[kind].size() == left[kind], ready[kind].size(),
                        count - ready[kind].top(), kind);
    ranked.insert(*rankOf[kind]);
  };
  const auto free = [&](std::size_t i) {
    ready[kindOf[i]].push(i);
    rerank(kindOf[i]);
  };
  for (std::size_t i = 0; i < count; ++i) {
    if (waitingFor[i] == 0) free(i);
  }

  std::vector<DrawPiece> ordered;
  ordered.reserve(count);
  std::size_t kind = kinds;
  while (ordered.size() < count) {
    // A change, to the kind that draws the most before the next one.
    if (kind == kinds || ready[kind].empty())
      kind = std::get<std::tuple_size_v<Rank> - 1>(*ranked.rbegin());
    const std::size_t next = ready[kind].top();
    ready[kind].pop();
    --left[kind];
    rerank(kind);
    ordered.push_back(pieces[next]);
    for (const std::size_t follower : followers[next]) {
      if (--waitingFor[follower] == 0) free(follower);
    }
  }
  // Cut to the reach only where a neighbour alike shares it: alone, the scissor draws fewer pixels.
  for (std::size_t i = 0; i < count; ++i) {
    const auto alike = [&](std::size_t j) {
      return ways[ordered[j].batch] == ways[ordered[i].batch] &&
             ordered[j].reach == ordered[i].reach;
    };
    if ((i > 0 && alike(i - 1)) || (i + 1 < count && alike(i + 1))) {
      ordered[i].scissor = ordered[i].reach;
    }
  }
  return ordered;
}

std::vector<PixelRect> FrameDamage::Compare(const DrawList& list,
                                            std::span<const unsigned> revisions) {
  std::vector<PixelRect> damage;
  const std::span<const DrawList::Batch> batches = list.Batches();
  if (!known_ || size_ != list.PixelSize()) {
    damage.push_back({{0, 0}, list.PixelSize()});
  } else {
    // Batches found again, in the same order, draw alike; only those between them can differ,
    // where they were and where they are. Each batch is looked for among those after the last
    // one found, by a hash of what it draws.
    std::unordered_multimap<std::uint64_t, std::size_t> earlier;
    earlier.reserve(batches_.size());
    for (std::size_t i = 0; i < batches_.size(); ++i) earlier.emplace(batches_[i].hash, i);
    std::vector<bool> found(batches_.size(), false);
    std::size_t after = 0;
    for (std::size_t i = 0; i < batches.size(); ++i) {
      const std::uint64_t hash = HashOf(list, batches[i], revisions[i]);
      std::optional<std::size_t> match;
      const auto [from, to] = earlier.equal_range(hash);
      for (auto candidate = from; candidate != to; ++candidate) {
        const std::size_t at = candidate->second;
        if (at >= after && (!match || at < *match) &&
            SameBatch(batches_[at], list, i, revisions[i]))
          match = at;
      }
      if (match) {
        found[*match] = true;
        after = *match + 1;
      } else {
        AddDamageOf(damage, list.VerticesOf(batches[i]), BoundsOf(list, batches[i]));
      }
    }
    for (std::size_t i = 0; i < batches_.size(); ++i) {
      const DrawList::Batch& was = batches_[i].batch;
      if (!found[i]) {
        AddDamageOf(damage, std::span(vertices_).subspan(was.firstVertex, was.vertexCount),
                    batches_[i].bounds);
      }
    }
  }
  Remember(list, revisions);
  return damage;
}

bool FrameDamage::SameBatch(const Drawn& drawn, const DrawList& list, std::size_t index,
                            unsigned revision) const {
  const DrawList::Batch& batch = list.Batches()[index];
  const DrawList::Batch& was = drawn.batch;
  if (batch.texture != was.texture || batch.multiply != was.multiply || batch.clip != was.clip ||
      batch.solidColors != was.solidColors || batch.vertexCount != was.vertexCount ||
      revision != drawn.revision) {
    return false;
  }
  return std::memcmp(list.VerticesOf(batch).data(), &vertices_[was.firstVertex],
                     batch.vertexCount * sizeof(Vertex)) == 0;
}

void FrameDamage::Remember(const DrawList& list, std::span<const unsigned> revisions) {
  known_ = true;
  size_ = list.PixelSize();
  batches_.clear();
  vertices_.clear();
  const std::span<const DrawList::Batch> batches = list.Batches();
  for (std::size_t i = 0; i < batches.size(); ++i) {
    Drawn& drawn = batches_.emplace_back(Drawn{.batch = batches[i],
                                               .revision = revisions[i],
                                               .bounds = BoundsOf(list, batches[i]),
                                               .hash = HashOf(list, batches[i], revisions[i])});
    drawn.batch.firstVertex = vertices_.size();
    const std::span<const Vertex> vertices = list.VerticesOf(batches[i]);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  }
}

}  // namespace kv

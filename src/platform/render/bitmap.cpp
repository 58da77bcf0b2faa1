#include "platform/render/bitmap.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace kv {
namespace {

// Blue, green, red and alpha, premultiplied as a pixel's are, that the compiler keeps together in
// one register. Each is reckoned as a float of its own would be.
using Channels = float __attribute__((vector_size(4 * sizeof(float))));
using Bytes = std::uint32_t __attribute__((vector_size(4 * sizeof(std::uint32_t))));

Channels ToChannels(Pixel pixel) {
  const Bytes bytes{BlueOf(pixel), GreenOf(pixel), RedOf(pixel), AlphaOf(pixel)};
  return __builtin_convertvector(bytes, Channels);
}

Pixel ToPixel(Channels channels) {
  const auto rounded = [&](int lane) {
    return static_cast<unsigned>(std::clamp(channels[lane] + 0.5f, 0.0f, 255.0f));
  };
  return PackPixel(rounded(2), rounded(1), rounded(0), rounded(3));
}

// How the pixels of a line share out among the fewer pixels of a shorter one: each old pixel goes
// to the new one under it, or in parts to that and the next where it straddles their boundary.
class Reduction {
public:
  struct Share {
    int target = 0;
    float here = 0;  // The weights, of which each new pixel's sum to 1.
    float next = 0;
    bool ends = false;  // Whether it is the last old pixel that goes to `target`.
  };

  Reduction(int from, int to) : shares_(from) {
    const double ratio = static_cast<double>(from) / to;
    for (int index = 0; index < from; ++index) {
      Share& share = shares_[index];
      share.target = static_cast<int>(static_cast<std::int64_t>(index) * to / from);
      // By exact fractions, so that the last boundary falls on the end.
      const double boundary =
          static_cast<double>(static_cast<std::int64_t>(share.target + 1) * from) / to;
      const double end = index + 1;
      if (boundary >= end) {
        share.here = static_cast<float>(1 / ratio);
        share.ends = boundary <= end;
      } else {
        share.here = static_cast<float>((boundary - index) / ratio);
        share.next = static_cast<float>((end - boundary) / ratio);
        share.ends = true;
      }
    }
  }

  const Share& operator[](int index) const { return shares_[index]; }

private:
  std::vector<Share> shares_;
};

// Rows [first, last) of `reduced`, from the old rows that go into them. Each new row is summed
// from the same old rows in the same order wherever the rows are split, so bands made apart come
// out exactly as the whole made at once.
void ReduceRows(const Bitmap& source, const Reduction& across, const Reduction& down, int first,
                int last, Bitmap& reduced) {
  const int width = reduced.size.x;
  // A row of new pixels from one old row, with room for what its last pixel passes on; the sums
  // of the new row being made, and of the one after it.
  std::vector<Channels> row(width + 1);
  std::vector<Channels> sum(width);
  std::vector<Channels> carried(width);
  // The first old row that goes to `first`, or the one before it when that straddles into it.
  int y = static_cast<int>((static_cast<std::int64_t>(first) * source.size.y + reduced.size.y - 1) /
                           reduced.size.y);
  if (y > 0 && down[y - 1].next != 0) --y;
  for (; y < source.size.y; ++y) {
    std::ranges::fill(row, Channels{});
    const Pixel* pixel = &source.At(0, y);
    for (int x = 0; x < source.size.x; ++x, ++pixel) {
      const Channels value = ToChannels(*pixel);
      const Reduction::Share& share = across[x];
      row[share.target] += value * share.here;
      if (share.next != 0) row[share.target + 1] += value * share.next;
    }
    const Reduction::Share& share = down[y];
    const bool mine = share.target >= first;
    if (mine) {
      for (int x = 0; x < width; ++x) sum[x] += row[x] * share.here;
    }
    if (share.next != 0) {
      for (int x = 0; x < width; ++x) carried[x] += row[x] * share.next;
    }
    if (!share.ends) continue;
    if (mine) {
      for (int x = 0; x < width; ++x) reduced.At(x, share.target) = ToPixel(sum[x]);
    }
    if (share.target + 1 >= last) break;
    std::swap(sum, carried);
    std::ranges::fill(carried, Channels{});
  }
}

// In one step, which beats against detail finer than the step: stripes a pixel wide, averaged
// five and a half at a time, come out unevenly grey. A large picture is reduced in bands side by
// side: the screen that first shows it waits for it.
Bitmap BoxReduced(const Bitmap& source, glm::ivec2 extent, int bands) {
  constexpr long long kPixelsABand = 256 * 1024;
  constexpr int kMostBands = 8;
  const Reduction across(source.size.x, extent.x);
  const Reduction down(source.size.y, extent.y);
  Bitmap reduced(extent);
  if (bands <= 0) {
    const long long pixels = static_cast<long long>(source.size.x) * source.size.y;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bands = static_cast<int>(std::min<long long>({pixels / kPixelsABand + 1, kMostBands, cores}));
  }
  bands = std::clamp(bands, 1, extent.y);
  const auto band = [&](int index) {
    ReduceRows(source, across, down, extent.y * index / bands, extent.y * (index + 1) / bands,
               reduced);
  };
  {
    std::vector<std::jthread> others;
    for (int index = 1; index < bands; ++index) {
      try {
        others.emplace_back(band, index);
      } catch (const std::system_error&) {
        band(index);  // Out of threads: this one does it.
      }
    }
    band(0);
  }
  return reduced;
}

}  // namespace

void Bitmap::Paste(const Bitmap& source, glm::ivec2 corner) {
  for (int y = 0; y < source.size.y; ++y) {
    std::copy_n(&source.At(0, y), source.size.x, &At(corner.x, corner.y + y));
  }
  ++revision;
}

Bitmap Bitmap::Cropped(glm::ivec2 corner, glm::ivec2 extent) const {
  Bitmap part(extent);
  for (int y = 0; y < extent.y; ++y) {
    std::copy_n(&At(corner.x, corner.y + y), extent.x, &part.At(0, y));
  }
  return part;
}

// Halving first, whose pairs average evenly, then the rest of the way in one step of less than a
// halving.
Bitmap Bitmap::Reduced(glm::ivec2 extent, int bands) const {
  extent = glm::clamp(extent, glm::ivec2(1), size);
  const auto next = [extent](glm::ivec2 from) { return glm::max(extent, (from + 1) / 2); };
  Bitmap reduced = BoxReduced(*this, next(size), bands);
  while (reduced.size != extent) reduced = BoxReduced(reduced, next(reduced.size), bands);
  return reduced;
}

Bitmap Bitmap::Greyed() const {
  Bitmap grey = *this;
  for (Pixel& pixel : grey.pixels) {
    const unsigned luma = (77 * RedOf(pixel) + 150 * GreenOf(pixel) + 29 * BlueOf(pixel)) >> 8;
    pixel = PackPixel(luma, luma, luma, AlphaOf(pixel));
  }
  return grey;
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel >= kOpaqueBlack; });
}

void AlphaMap::Paste(const Bitmap& source, glm::ivec2 corner) {
  ++revision;
  for (int y = 0; y < source.size.y; ++y) {
    const Pixel* from = &source.At(0, y);
    std::uint8_t* to = &alpha[static_cast<std::size_t>(corner.y + y) * size.x + corner.x];
    std::transform(from, from + source.size.x, to,
                   [](Pixel pixel) { return static_cast<std::uint8_t>(AlphaOf(pixel)); });
    rowRevisions[corner.y + y] = revision;
  }
}

AlphaMap::Rows AlphaMap::ChangedSince(unsigned since) const {
  const auto changed = [since](unsigned row) { return row > since; };
  const auto first = std::ranges::find_if(rowRevisions, changed);
  if (first == rowRevisions.end()) return {};
  const auto last = std::ranges::find_if(rowRevisions.rbegin(), rowRevisions.rend(), changed);
  return {static_cast<int>(first - rowRevisions.begin()), static_cast<int>(last.base() - first)};
}

Bitmap AlphaMap::Expanded(Rows rows) const {
  Bitmap expanded({size.x, rows.count});
  const auto from = alpha.begin() + static_cast<std::ptrdiff_t>(rows.first) * size.x;
  std::transform(from, from + static_cast<std::ptrdiff_t>(expanded.pixels.size()),
                 expanded.pixels.begin(), [](std::uint8_t value) { return WhitePixel(value); });
  return expanded;
}

}  // namespace kv

// Keeps what a renderer makes of each texture, and forgets what has gone undrawn the longest.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/render/texture.h"

namespace kv {

// A `Loaded` is default-constructible and tells its size with Bytes().
template <typename Loaded>
class TextureCache {
public:
  // A match draws about 20 MB in a frame, its ground and pages of glyphs the most of it; the rest
  // keeps the effects that come and go, which would otherwise be made again each time they show.
  static constexpr std::size_t kDefaultBudget = std::size_t{42} << 20;

  explicit TextureCache(std::size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

  // The texture's slot, for the caller to fill if it is new. It lasts at least until EndFrame.
  Loaded& Use(const Texture& texture) {
    Entry& entry =
        entries_[{texture.picture.get(), texture.extent.x, texture.extent.y, texture.grey}];
    // A new picture may lie at the address of one that is gone.
    if (entry.picture.expired()) entry = {.picture = texture.picture};
    entry.lastFrame = frame_;
    return entry.loaded;
  }

  // Forgets now what EndFrame would once `incoming` more bytes were made for this frame, so that
  // the pictures of a new screen are not made while all those of the last one are still kept.
  // Whatever this frame is to draw must have been used already. Returns the bytes forgotten.
  std::size_t MakeRoom(std::size_t incoming) { return ForgetOver(incoming); }

  // What this frame drew is kept even over the budget, because the next will want it again.
  void EndFrame() {
    ForgetOver(0);
    ++frame_;
  }

  void Clear() { entries_.clear(); }

private:
  // The least recently drawn, until `room` more bytes would fit in the budget, but none that this
  // frame has used.
  std::size_t ForgetOver(std::size_t room) {
    std::size_t forgotten = 0;
    std::erase_if(entries_, [&](const auto& item) {
      if (!item.second.picture.expired()) return false;
      forgotten += item.second.loaded.Bytes();
      return true;
    });
    std::size_t bytes = room;
    for (const auto& [key, entry] : entries_) bytes += entry.loaded.Bytes();
    while (bytes > budget_ && !entries_.empty()) {
      const auto oldest = std::ranges::min_element(
          entries_, {}, [](const auto& item) { return item.second.lastFrame; });
      if (oldest->second.lastFrame == frame_) break;
      bytes -= oldest->second.loaded.Bytes();
      forgotten += oldest->second.loaded.Bytes();
      entries_.erase(oldest);
    }
    return forgotten;
  }

  struct Entry {
    std::weak_ptr<const Picture> picture;
    Loaded loaded{};
    std::uint64_t lastFrame = 0;
  };

  std::map<std::tuple<const Picture*, int, int, bool>, Entry> entries_;
  std::size_t budget_;
  std::uint64_t frame_ = 0;
};

}  // namespace kv

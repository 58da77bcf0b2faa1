// The game's one source of chance. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

namespace kv {

class RandomStream {
public:
  explicit constexpr RandomStream(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // From `min` up to but not including `end`; `min` when that range is empty.
  int Range(int min, int end);
  float Range(float min, float max);
  float Value() { return Range(0.0f, 1.0f); }

private:
  std::uint64_t state_;
};

class Random {
public:
  static void Seed(std::uint64_t seed) { stream_ = RandomStream(seed); }

  // From `min` up to but not including `end`; `min` when that range is empty.
  static int Range(int min, int end) { return stream_.Range(min, end); }
  static float Range(float min, float max) { return stream_.Range(min, max); }
  static float Value() { return stream_.Value(); }

  // One element of a list; an empty list throws.
  template <typename List>
  static auto Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
  }

private:
  static inline RandomStream stream_{0};
};

}  // namespace kv

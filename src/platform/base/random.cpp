#include "platform/base/random.h"

namespace kv {

// SplitMix64: the standard library's distributions differ between its implementations.
std::uint64_t RandomStream::Next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int RandomStream::Range(int min, int end) {
  if (end <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max) {
  constexpr int kFloatBits = 24;
  const float unit = static_cast<float>(Next() >> (64 - kFloatBits)) / ((1 << kFloatBits) - 1);
  return min + (max - min) * unit;
}

}  // namespace kv

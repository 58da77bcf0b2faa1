// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>

namespace kv {

// Holds four channels and does plain arithmetic on them, alpha included. Nothing is clamped, so
// differences can be negative, which blending between two keyframes relies on.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Color::Hex(0xFFC82E)
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // The mask drops whatever lies above the channel: 0xFFC82E shifted by 8 is 0xFFC8, which
    // leaves 0xC8, or 200 / 255.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Scales the present alpha where WithAlpha replaces it: 0.5 faded by 0.5 gives 0.25.
  constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace kv

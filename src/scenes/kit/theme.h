// The game's colours, text styles, spacing and timings.
#pragma once

#include <algorithm>

#include "platform/base/color.h"
#include "platform/render/text_layout.h"

namespace kv::kit {

inline constexpr Color kInk = Color::Hex(0x0A1230);  // Outlines; nothing is pure black.
inline constexpr Color kNight = Color::Hex(0x111D4D);
inline constexpr Color kPanelBlue = Color::Hex(0x263C88);
inline constexpr Color kMist = Color::Hex(0xA9BCF0);  // Secondary text.
inline constexpr Color kSlate = Color::Hex(0x6A769C);
inline constexpr Color kVeil = Color::Hex(0x050A22, 0.8f);
inline constexpr Color kGold = Color::Hex(0xFFD947);
inline constexpr Color kOrange = Color::Hex(0xFF9226);
inline constexpr Color kBlue = Color::Hex(0x2B8CFF);
inline constexpr Color kSky = Color::Hex(0x9FE2FF);
inline constexpr Color kGreen = Color::Hex(0x5FD636);
inline constexpr Color kRed = Color::Hex(0xFF4757);
inline constexpr Color kViolet = Color::Hex(0xB04DFF);
inline constexpr Color kBoosted = Color::Hex(0x7CFF4F);
inline constexpr Color kDamaged = Color::Hex(0xFF5C66);
inline constexpr Color kHomeSide = Color::Hex(0x2478FF);
inline constexpr Color kAwaySide = Color::Hex(0xF5354A);

// The colours that buttons, ribbons, pills and bars come in. Gold is a screen's main action, Blue
// a secondary one, Green collects, Red is danger, Violet is magic, Navy is quiet, Grey is disabled.
enum class Tone { Gold, Blue, Green, Red, Violet, Teal, Navy, Grey };

// A text style with its colour, varied by chaining: kCaption.Left().Tinted(kGold).
struct Font {
  TextStyle style;
  Color color = kWhite;

  template <typename T>
  constexpr Font With(T TextStyle::*field, T value) const {
    Font changed = *this;
    changed.style.*field = value;
    return changed;
  }

  constexpr Font Sized(float size) const { return With(&TextStyle::size, size); }
  constexpr Font Left() const { return With(&TextStyle::align, Align::Start); }
  constexpr Font Right() const { return With(&TextStyle::align, Align::End); }
  constexpr Font Top() const { return With(&TextStyle::verticalAlign, Align::Start); }
  constexpr Font Wrapped() const { return With(&TextStyle::wrap, true); }
  constexpr Font Upper() const { return With(&TextStyle::upperCase, true); }
  constexpr Font Spaced() const { return With(&TextStyle::letterSpacing, 0.08f); }
  constexpr Font Tinted(Color tint) const { return {style, tint}; }
  // With an ink outline and shadow, for text over art. Large text gets a finer line.
  constexpr Font Outlined() const {
    return With(&TextStyle::outline, std::min(0.11f, 5.5f / style.size))
        .With(&TextStyle::shadow, 0.065f)
        .With(&TextStyle::outlineColor, kInk);
  }
  constexpr Font Plain() const {
    return With(&TextStyle::outline, 0.0f).With(&TextStyle::shadow, 0.0f);
  }
};

inline constexpr Font kHero = Font{{.size = 72, .weight = FontWeight::Black}}.Outlined();
inline constexpr Font kScore = Font{{.size = 52, .weight = FontWeight::Black}}.Outlined();
inline constexpr Font kTitle = Font{{.size = 32, .weight = FontWeight::Black}}.Outlined();
inline constexpr Font kNumber = Font{{.size = 26, .weight = FontWeight::Black}}.Outlined();
inline constexpr Font kHeading = Font{{.size = 24, .weight = FontWeight::ExtraBold}}.Outlined();
inline constexpr Font kLabel = Font{{.size = 20, .weight = FontWeight::ExtraBold}}.Outlined();
inline constexpr Font kBody{{.size = 22, .wrap = true}};
inline constexpr Font kCaption{{.size = 16}, kMist};

inline constexpr float kScreenWidth = 1280;
inline constexpr float kScreenHeight = 720;
inline constexpr float kMargin = 16;   // From the edges of the screen.
inline constexpr float kGap = 12;      // Between neighbours.
inline constexpr float kPadding = 20;  // Inside a panel.
inline constexpr float kButtonHeight = 64;

// The sorting orders of canvases, from the back to the front.
namespace order {
inline constexpr int kBackdrop = -1000;
inline constexpr int kScreen = 0;  // A screen arranges its own sprites and canvases below kHeader.
inline constexpr int kHeader = 1000;
inline constexpr int kPopUp = 1100;
inline constexpr int kCelebration = 1200;  // Box openings, level-ups and rewards.
inline constexpr int kFlight = 1300;       // Resources on their way into the header.
inline constexpr int kTutorial = 1400;
inline constexpr int kNamePanel = 1500;
inline constexpr int kFade = 2000;
inline constexpr int kSearch = 2100;  // The opponent search shows over the black-out.
inline constexpr int kOverlay = 3000;
inline constexpr int kOutsideService = 4000;  // The store, videos and sign-in cover the game.
}  // namespace order

}  // namespace kv::kit

/*
 * Draws images into a shared draw list and checks the result, mostly by reading back the pixels of
 * the finished frame, and near the end by looking at the batches and vertices themselves. Two
 * small builders supply the sprites: one of a single colour and one with a coloured border. Tests
 * that draw several cases start a new frame between them, since whatever is already in the list
 * would show up in the next count or bounds. Positions count from the lower left.
 */
#include "platform/render/image_look.h"

#include <array>
#include <cstring>
#include <limits>
#include <set>

#include "platform/render/canvas_fixture.h"

namespace kv {
namespace {

using ImageDrawing = CanvasFixture;

Sprite Plain(glm::ivec2 size, Pixel color) {
  return MakePicture(std::make_shared<Bitmap>(size, color));
}

// 30 square: a red border 10 wide around a blue middle.
Sprite Framed() {
  // The colours change exactly where the border insets cut the picture, so the colour of a drawn
  // pixel tells which slice it came from.
  auto pixels = std::make_shared<Bitmap>(glm::ivec2(30), kRedPixel);
  pixels->Paste(Bitmap({10, 10}, kBluePixel), {10, 10});
  return std::make_shared<Picture>(
      Picture{.size = {30, 30}, .border = Insets::All(10), .pixels = pixels});
}

TEST_F(ImageDrawing, FillsUncoverTheirShareFromTheRightSide) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Fill fill;
    float amount;
    int share;
    glm::ivec2 shown, hidden;
  };
  // A negative x means there is no probe. The turning fills start at the top: 0.375 is 135
  // degrees, which ends at the lower right corner, so clockwise {90, 30} at about 117 degrees is
  // shown and {70, 10} at about 153 is not. An amount of 7 acts as full, and NaN as nothing.
  for (const Case& c : {Case{Fill::LeftToRight, 0.3f, 30, {5, 50}, {35, 50}},
                        Case{Fill::RightToLeft, 0.3f, 30, {95, 50}, {65, 50}},
                        Case{Fill::BottomToTop, 0.3f, 30, {50, 5}, {50, 35}},
                        Case{Fill::TopToBottom, 0.3f, 30, {50, 95}, {50, 65}},
                        Case{Fill::Clockwise, 0.375f, 37, {90, 30}, {70, 10}},
                        Case{Fill::Anticlockwise, 0.875f, 87, {90, 70}, {70, 90}},
                        Case{Fill::Clockwise, 7, 100, {45, 90}, {-1, -1}},
                        Case{Fill::LeftToRight, kNaN, 0, {-1, -1}, {0, 50}}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.fill) << " at " << c.amount);
    Clear();
    DrawImage(list, {.sprite = Framed(), .fill = c.fill, .fillAmount = c.amount}, screen, {},
              kWhite);
    // The sprite has no black, so every pixel that is not black was drawn. The shares are whole
    // percents, 37 standing for 37.5, and the tolerance of just under one percent absorbs that
    // rounding and the pixels along a slanted edge.
    EXPECT_NEAR(kSide * kSide - std::ranges::count(Frame().pixels, kOpaqueBlack), c.share * 100,
                99);
    EXPECT_TRUE(c.shown.x < 0 || PixelAt(c.shown.x, c.shown.y) != kOpaqueBlack);
    EXPECT_TRUE(c.hidden.x < 0 || PixelAt(c.hidden.x, c.hidden.y) == kOpaqueBlack);
  }
}

TEST_F(ImageDrawing, ABorderKeepsItsWidthOrShrinksEvenlyWhenItDoesNotFit) {
  DrawImage(list, {.sprite = Framed()}, screen, {}, kWhite);
  // Stretched along with the picture, the border would be 33 wide and the second probe would be
  // red. Kept at 10, it leaves blue from 10 to 90.
  EXPECT_EQ(PixelAt(9, 50), kRedPixel);
  EXPECT_EQ(PixelAt(15, 84), kBluePixel);

  Clear();
  // Top and bottom borders need 20 but have 10, so each gets 5 and red still reaches every side.
  DrawImage(list, {.sprite = Framed()}, {{0, 0}, {100, 10}}, {}, kWhite);
  EXPECT_EQ(BoundsOf(kRedPixel), (Rect{{0, 0}, {100, 10}}));
}

TEST_F(ImageDrawing, FitsStayInsideTheRectangle) {
  const Rect rect{{10, 10}, {90, 90}};
  // The picture is twice as wide as high, so Contain makes it 80 by 40 in the 80 square and
  // centres it, from y 30 to 70.
  for (const auto& [fit, covered] : {std::pair{Fit::Contain, Rect{{10, 30}, {90, 70}}},
                                     std::pair{Fit::Cover, rect}, std::pair{Fit::Tile, rect}}) {
    Clear();
    DrawImage(list, {.sprite = Plain({14, 7}, kRedPixel), .fit = fit, .tileOffset = {-2.3f, 0.4f}},
              rect, {}, kWhite);
    EXPECT_EQ(BoundsOf(kRedPixel), covered);
    // Bounds alone would miss holes. A count equal to the area proves there is no gap between
    // tiles, even with a fractional offset.
    EXPECT_EQ(std::ranges::count(Frame().pixels, kRedPixel), covered.Size().x * covered.Size().y);
  }
}

TEST_F(ImageDrawing, TranslucentSlicesMeetWithoutSeamsAtAnyAngle) {
  auto picture = std::make_shared<Picture>(*Plain({30, 30}, kOpaqueWhite));
  picture->border = Insets::All(10);
  // The axes have length one, so this turns the square without scaling it, and the slice edges
  // cross pixels at a slant.
  const Projection turned{{0.8f, 0.6f, 0}, {-0.6f, 0.8f, 0}, {50.5f, 50.5f, 1}};
  DrawImage(list, {.sprite = picture}, {{-30, -30}, {30, 30}}, turned, kWhite.WithAlpha(0.5f));
  // Half white over black gives 0x80. A pixel drawn by two slices would be brighter and one missed
  // by both would be black, so a single value means that the slices share each edge exactly.
  const Bitmap middle = Frame().Cropped({30, 30}, {40, 40});
  EXPECT_THAT(std::set(middle.pixels.begin(), middle.pixels.end()),
              testing::ElementsAre(0xFF808080));
}

TEST_F(ImageDrawing, AClearEdgeLeavesNoDarkFringe) {
  auto dot = std::make_shared<Bitmap>(glm::ivec2(3));
  dot->At(1, 1) = kOpaqueWhite;
  DrawImage(list, {.solid = true}, screen, {}, kWhite);
  DrawImage(list, {.sprite = MakePicture(dot)}, screen, {}, kWhite);
  // Pixels compare by alpha first and then red, so the minimum of an opaque frame has the lowest
  // red. If the clear texels darkened the blend, a point halfway to the edge would give 0.5 * 0.5
  // + 0.5, about 191.
  EXPECT_GE(RedOf(std::ranges::min(Frame().pixels)), 254u);
}

TEST_F(ImageDrawing, FineStripesDrawnSmallAverageOut) {
  auto stripes = std::make_shared<Bitmap>(glm::ivec2(256), kOpaqueBlack);
  // The width is even, so every row starts with white and the stripes run straight up.
  for (std::size_t i = 0; i < stripes->pixels.size(); i += 2) stripes->pixels[i] = kOpaqueWhite;
  DrawImage(list, {.sprite = MakePicture(stripes)}, {{0, 0}, {37, 37}}, {}, kWhite);
  // About seven stripes fall on each pixel. Picking a single texel would give 0 or 255 instead of
  // the middle.
  for (const int x : {3, 10, 20, 31}) EXPECT_NEAR(RedOf(PixelAt(x, 10)), 128, 2);
}

TEST_F(ImageDrawing, BlendsAndGrey) {
  // Per channel over 0x80: Add stops at 0xFF instead of wrapping, as 0x80 + 0x80 does in green,
  // and Multiply gives 0x80 * 0x80 / 0xFF = 0x40.
  for (const auto& [look, expected] :
       {std::pair{ImageLook{.solid = true, .blend = Blend::Add}, 0xFFFFFF80},
        std::pair{ImageLook{.solid = true, .blend = Blend::Multiply}, 0xFF804000},
        std::pair{ImageLook{.solid = true}, 0xFFFF8000}}) {
    Clear();
    DrawImage(list, {.solid = true}, screen, {}, Color::Hex(0x808080));
    DrawImage(list, look, screen, {}, Color::Hex(0xFF8000));
    EXPECT_EQ(PixelAt(50, 50), expected);
  }
  DrawImage(list, {.sprite = Plain({1, 1}, kRedPixel), .grey = true}, screen, {}, kWhite);
  EXPECT_EQ(PixelAt(50, 50), 0xFF4C4C4C);
}

// Each frame begins without a clip, and cuts to one at its own scale.
TEST_F(ImageDrawing, AClipIsInLogicalPixelsFromTheLowerLeft) {
  const Rect clip{{10, 20}, {30, 500}};
  Clear(2);
  list.SetClip(clip);
  DrawImage(list, {.solid = true}, screen, {}, kWhite);
  EXPECT_EQ(BoundsOf(kOpaqueWhite), (Rect{{20, 40}, {60, 200}}));
  // The rectangle drawn is the whole screen, but the clip leaves part of it untouched.
  EXPECT_FALSE(list.Batches()[0].coversScreen);

  Clear(1);
  list.SetClip(clip);
  DrawImage(list, {.solid = true}, screen, {}, kWhite);
  EXPECT_EQ(BoundsOf(kOpaqueWhite), (Rect{{10, 20}, {30, 100}}));
  Clear(1);
  DrawImage(list, {.solid = true}, screen, {}, kWhite);
  EXPECT_EQ(BoundsOf(kOpaqueWhite), screen);
}

TEST_F(ImageDrawing, WhatCannotBeSeenCostsNothingAndTheRestIsBatched) {
  const ImageLook look{.sprite = Framed()};
  // In turn: off to the right, fully transparent, squashed to no width, behind the viewer, and at
  // no valid position.
  DrawImage(list, look, {{200, 0}, {300, 100}}, {}, kWhite);
  DrawImage(list, look, screen, {}, kClear);
  DrawImage(list, look, screen, {.xAxis = {0, 0, 0}}, kWhite);
  DrawImage(list, look, screen, {.origin = {0, 0, -5}}, kWhite);
  DrawImage(list, look, screen, {.origin = {std::nanf(""), 0, 1}}, kWhite);
  EXPECT_TRUE(list.Batches().empty());

  DrawImage(list, look, screen, {}, kWhite);
  // A different tint alone must not start a new batch.
  DrawImage(list, look, screen, {}, kBlack);
  EXPECT_EQ(list.Batches().size(), 1u);
}

// Most patches lie upright on the screen, and are drawn by a shorter way that must come out the
// same to the bit as the outline of their four corners does, in every case that the outline
// covers. Those that do not lie upright go the outline's way.
TEST_F(ImageDrawing, APatchComesOutAsTheOutlineOfItsCornersDoes) {
  const Patch patch{{{3.3f, 4.1f}, {57.9f, 40.2f}}, {{0.1f, 0.2f}, {0.7f, 0.9f}}};
  const Projection upright{{1.5f, 0, 0}, {0, 0.75f, 0}, {13.3f, 7.1f, 1}};
  // Upright, flipped with a depth other than one, turned, and slightly tilted in depth; the fifth
  // starts at 3.3 * 1.5 + 130, already past the right edge.
  const std::vector<Projection> projections{
      upright,
      {{1.5f, 0, 0}, {0, -0.75f, 0}, {13.3f, 90.7f, 2.5f}},
      {{0.8f, 0.6f, 0}, {-0.6f, 0.8f, 0}, {40, 20, 1}},
      {{1, 0, 1e-5f}, {0, 1, 0}, {5, 5, 1}},
      {upright.xAxis, upright.yAxis, {130, 7, 1}},
      {upright.xAxis, upright.yAxis, {13, 7, 0.005f}},
      {upright.xAxis, upright.yAxis, {2e6f, 7, 1}},
  };
  const Paint paint{.color = {0.9f, 0.5f, 0.3f, 0.7f}};
  const auto& [min, max] = patch.area;
  const std::array outline{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
  for (const Projection& projection : projections) {
    DrawList polygon;
    polygon.Begin({kSide, kSide}, 2);
    polygon.AddPolygon(paint, patch, outline, projection);
    list.Begin({kSide, kSide}, 2);
    list.AddPatch(paint, patch, projection);
    ASSERT_EQ(list.Batches().size(), polygon.Batches().size());
    // Both lists agree that nothing is visible, so there is no first batch to compare.
    if (list.Batches().empty()) continue;
    const auto drawn = list.VerticesOf(list.Batches()[0]);
    const auto expected = polygon.VerticesOf(polygon.Batches()[0]);
    ASSERT_EQ(drawn.size(), expected.size());
    // Comparing bytes is stricter than comparing floats: even 0.0 and -0.0 count as different.
    EXPECT_EQ(std::memcmp(drawn.data(), expected.data(), drawn.size_bytes()), 0)
        << "origin " << projection.origin.x << ", " << projection.origin.z;
  }
}

}  // namespace
}  // namespace kv

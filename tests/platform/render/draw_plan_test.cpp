/*
 * Checks that drawing less, or in another order, leaves the same frame as drawing the whole list.
 * Layers are turned into a DrawList; PlanDrawing cuts its batches into pieces that show, using the
 * opaque cores and inked reaches the Rasteriser finds; GroupAlike reorders those pieces; and
 * FrameDamage names the areas to redraw after a change. The frames are compared pixel by pixel.
 * Layer areas count upwards from the lower left, pieces and damage downwards from the upper left,
 * so a sample point has to be turned over between the two.
 */
#include "platform/render/draw_plan.h"

#include <cstdint>
#include <numbers>
#include <random>

#include "platform/render/picture.h"
#include "platform/render/projection.h"
#include "platform/render/rasteriser.h"

namespace kv {
namespace {

constexpr glm::ivec2 kSize{160, 90};
const PixelRect kWhole{{0, 0}, kSize};

// Every pixel different, so that a pixel drawn from the wrong place shows.
Sprite Gradient(glm::ivec2 size, unsigned alpha = 255) {
  auto pixels = std::make_shared<Bitmap>(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Colours are stored multiplied by alpha: in a picture 16 wide with alpha 128, column 8 has
      // red 8 * 255 / 16 = 127, then 127 * 128 / 255 = 63. Blue switches between 0 and half of
      // alpha from one pixel to the next, so a shift by a single pixel shows.
      const unsigned red = (x * 255 / size.x) * alpha / 255;
      const unsigned green = (y * 255 / size.y) * alpha / 255;
      pixels->At(x, y) = PackPixel(red, green, (x + y) % 2 ? 0 : alpha / 2, alpha);
    }
  }
  return MakePicture(std::move(pixels));
}

// An opaque gradient inside a transparent margin, with cut corners as a card's rounded ones.
Sprite Card() {
  const Sprite inside = Gradient({24, 32});
  auto pixels = std::make_shared<Bitmap>(glm::ivec2(28, 36));
  pixels->Paste(*inside->pixels, {2, 2});
  // The opaque part covers columns 2 to 25 and rows 2 to 33, so these are its own corners, not
  // those of the margin. They keep the card from being opaque right up to the edge of that part.
  for (const glm::ivec2 corner : {glm::ivec2(2, 2), {25, 2}, {2, 33}, {25, 33}}) {
    pixels->At(corner.x, corner.y) = 0;
  }
  return MakePicture(std::move(pixels));
}

// A picture's opaque border around a transparent middle.
Sprite Frame() {
  auto pixels = std::make_shared<Bitmap>(glm::ivec2(30), kOpaqueWhite);
  // Paste overwrites, so the clear pixels replace the white ones and leave a border of 5 all
  // round.
  pixels->Paste(Bitmap({20, 20}), {5, 5});
  return MakePicture(std::move(pixels));
}

// One thing to draw, made into a quad by Add. The defaults give an upright white rectangle, so a
// test names just what it is about. Neighbouring layers with the same picture and blending can end
// up in one batch, so a layer's index is not always its batch's index.
struct Layer {
  Sprite sprite;  // None for plain colour.
  Rect area;
  Color color = kWhite;
  Blend blend = Blend::Normal;
  float turn = 0;  // Radians about the area's centre.
};

// An upright layer goes in as it is. For a turned one the corners are taken relative to the
// centre, so that the projection turns about that point and its last column moves the quad back.
void Add(DrawList& list, const Layer& layer) {
  const Paint paint{
      .texture = {.picture = layer.sprite}, .color = layer.color, .blend = layer.blend};
  if (layer.turn == 0) return list.AddPatch(paint, {layer.area}, {});
  const Vec2 centre = layer.area.Center();
  const float cos = std::cos(layer.turn);
  const float sin = std::sin(layer.turn);
  // By columns: where the x axis goes, where the y axis goes, and the shift. A quarter turn has
  // cos 0 and sin 1 and takes (1, 0) to (0, 1), anticlockwise as y points up.
  const Projection turned{{cos, sin, 0}, {-sin, cos, 0}, {centre.x, centre.y, 1}};
  list.AddPatch(paint, {{layer.area.min - centre, layer.area.max - centre}}, turned);
}

// A backdrop, cards at fractional places and scales, a translucent veil, a turned and a
// multiplied layer, and a batch of scattered particles.
std::vector<Layer> Scene(Vec2 shift = {0, 0}) {
  const Sprite card = Card();
  std::vector<Layer> layers{
      {.sprite = Gradient(kSize), .area = {{0, 0}, Vec2(kSize)}},
      {.area = {{100.3f, 10.6f}, {150.7f, 80.2f}}, .color = Color{0.2f, 0.3f, 0.9f, 1}},
      {.sprite = card, .area = {Vec2(10.4f, 20.7f) + shift, Vec2(48.9f, 70.3f) + shift}},
      {.sprite = card, .area = {{30.5f, 30.5f}, {58.5f, 66.5f}}},
      {.area = {{0, 0}, {80, 45}}, .color = kBlack.WithAlpha(0.4f)},
      {.sprite = Gradient({16, 16}), .area = {{60, 40}, {96, 76}}, .turn = 0.3f},
      {.sprite = Gradient({8, 8}), .area = {{105, 15}, {125, 35}}, .blend = Blend::Multiply},
      {.sprite = card, .area = {{110.2f, 30.1f}, {146.6f, 76.9f}}},
  };
  for (int i = 0; i < 6; ++i) {
    // Particles with an odd number take the shift and the others stay, so the distances inside
    // their batch change with it too.
    const Vec2 at = Vec2(12 + 23 * i, 8 + 11 * (i % 3)) + shift * float(i % 2);
    layers.push_back({.area = {at, at + Vec2(3.5f)}, .color = kWhite.WithAlpha(0.7f)});
  }
  return layers;
}

DrawList ListOf(const std::vector<Layer>& layers) {
  DrawList list;
  list.Begin(Vec2(kSize), 1);
  for (const Layer& layer : layers) Add(list, layer);
  return list;
}

// How each batch is drawn, as the window tells it: by its texture and blending.
std::vector<std::size_t> WaysOf(const DrawList& list) {
  std::vector<std::size_t> ways;
  for (const DrawList::Batch& batch : list.Batches()) {
    // An object's address has its lowest bit free by alignment, so the multiply flag fits there
    // without making two pictures alike. Plain colours have no picture and come out as 0 or 1.
    ways.push_back(reinterpret_cast<std::uintptr_t>(batch.texture.picture.get()) |
                   std::size_t{batch.multiply});
  }
  return ways;
}

// The calls that change how the driver draws, from the one before.
int ChangesIn(std::span<const DrawPiece> pieces, std::span<const std::size_t> ways) {
  // The first piece counts as a change, and testing i == 0 first keeps the look back from going
  // before the start. Three pieces with one scissor and the ways A, A, B count 2.
  int changes = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    changes += i == 0 || ways[pieces[i].batch] != ways[pieces[i - 1].batch] ||
               pieces[i].scissor != pieces[i - 1].scissor;
  }
  return changes;
}

// The planned pieces drawn over `frame`, where the area is cleared; also in the order that puts
// alike ones side by side, which must come out the same.
Bitmap DrawPlanned(Rasteriser& rasteriser, const DrawList& list, std::span<const PixelRect> area,
                   Bitmap frame = Bitmap(kSize, kOpaqueBlack), long long pixelsPerCall = 0) {
  // The frame comes in by value, so the caller's copy stays as it was. Without the clearing,
  // translucent pieces and places that nothing covers would let the old pixels through.
  for (const PixelRect& part : area) {
    for (int y = part.min.y; y < part.max.y; ++y) {
      for (int x = part.min.x; x < part.max.x; ++x) frame.At(x, y) = kOpaqueBlack;
    }
  }
  const std::vector<DrawPiece> pieces = PlanDrawing(list, 0, rasteriser.OpaqueCores(list), area,
                                                    rasteriser.InkedReaches(list), pixelsPerCall);
  // Copied after the clearing and before the drawing, so both orders start from the same pixels.
  Bitmap grouped = frame;
  rasteriser.Draw(frame, list, pieces);
  rasteriser.Draw(grouped, list, GroupAlike(list, pieces, WaysOf(list)));
  EXPECT_EQ(grouped.pixels, frame.pixels) << "alike pieces side by side drew another frame";
  return frame;
}

// Rectangles leave out their max edge, so a pixel is the rectangle from it to one further on both
// axes.
bool Contains(const PixelRect& rect, glm::ivec2 pixel) {
  return !rect.Intersection({pixel, pixel + 1}).IsEmpty();
}

// Whether a piece of the batch draws the pixel, counted from the upper left.
bool Draws(std::span<const DrawPiece> pieces, std::size_t batch, glm::ivec2 pixel) {
  // Looks at the scissors alone: true means that the batch is drawn there, not that it leaves a
  // mark.
  return std::ranges::any_of(pieces, [&](const DrawPiece& piece) {
    return piece.batch == batch && Contains(piece.scissor, pixel);
  });
}

TEST(DrawPlan, DrawingOnlyWhatShowsMakesTheSameFrame) {
  for (const Vec2 shift : {Vec2(0, 0), Vec2(0.25f, -0.5f), Vec2(17.3f, 3.1f)}) {
    SCOPED_TRACE(testing::Message() << "cards shifted by " << shift.x << ", " << shift.y);
    const DrawList list = ListOf(Scene(shift));
    Rasteriser rasteriser;
    const std::vector<DrawPiece> pieces =
        PlanDrawing(list, 0, rasteriser.OpaqueCores(list), std::span(&kWhole, 1));
    // Pixel (44, 45) lies at height 44 from below, on the card that spans 30.5 to 58.5 across and
    // 30.5 to 66.5 up. That card takes no shift and neither does the panel under (130, 40), so the
    // answers hold for all three shifts.
    EXPECT_FALSE(Draws(pieces, 0, {130, 40})) << "the backdrop is drawn under the plain panel";
    EXPECT_FALSE(Draws(pieces, 0, {44, 45})) << "the backdrop is drawn under the card";
    EXPECT_TRUE(Draws(pieces, 0, {75, 30})) << "what the turned layer hides was left out";
    EXPECT_EQ(DrawPlanned(rasteriser, list, std::span(&kWhole, 1)).pixels,
              Rasteriser().Draw(list).pixels);
  }
}

// The window is not cleared under a frame whose backdrop covers it opaquely: what the pieces
// leave out must all be hidden by later opaque ones, however the calls are cut.
TEST(DrawPlan, AFrameCoveredOpaquelyLeavesNothingOfWhatWasThere) {
  for (const long long pixelsPerCall : {0LL, 1024LL}) {
    for (const Vec2 shift : {Vec2(0, 0), Vec2(0.25f, -0.5f), Vec2(17.3f, 3.1f)}) {
      SCOPED_TRACE(testing::Message() << pixelsPerCall << " pixels a call, cards shifted by "
                                      << shift.x << ", " << shift.y);
      const DrawList list = ListOf(Scene(shift));
      // Without a backdrop over the whole screen the pieces would not have to cover it, and the
      // comparison below would prove nothing.
      ASSERT_TRUE(list.Batches().front().coversScreen);
      Rasteriser rasteriser;
      // Magenta to start with, so a pixel that no piece covers, or that a translucent one covers
      // alone, stands out from the true frame.
      Bitmap frame(kSize, PackPixel(255, 0, 255, 255));
      rasteriser.Draw(frame, list,
                      PlanDrawing(list, 0, rasteriser.OpaqueCores(list), std::span(&kWhole, 1),
                                  rasteriser.InkedReaches(list), pixelsPerCall));
      EXPECT_EQ(frame.pixels, Rasteriser().Draw(list).pixels);
    }
  }
}

TEST(DrawPlan, WhatShowsThroughALayerIsDrawn) {
  const Rect over{{40, 20}, {120, 70}};
  const glm::ivec2 middle{80, 45};
  struct Case {
    const char* what;
    Layer layer;
    bool hides;
  };
  // hides says whether the backdrop is left out under the layer's middle. An alpha of 0.99 still
  // lets some of it through, and multiplying needs what is below. The turned picture is opaque,
  // yet counts as hiding nothing, so the backdrop is drawn under it.
  for (const Case& c : {
           Case{"opaque colour", {.area = over}, true},
           Case{"an opaque picture", {.sprite = Gradient({20, 20}), .area = over}, true},
           Case{"translucent colour", {.area = over, .color = kWhite.WithAlpha(0.99f)}, false},
           Case{"a picture with a hole", {.sprite = Frame(), .area = over}, false},
           Case{"a multiplied picture",
                {.sprite = Gradient({20, 20}), .area = over, .blend = Blend::Multiply},
                false},
           Case{"a turned picture",
                {.sprite = Gradient({20, 20}), .area = over, .turn = 0.2f},
                false},
       }) {
    SCOPED_TRACE(c.what);
    const DrawList list =
        ListOf({{.sprite = Gradient(kSize), .area = {{0, 0}, Vec2(kSize)}}, c.layer});
    Rasteriser rasteriser;
    const auto pieces = PlanDrawing(list, 0, rasteriser.OpaqueCores(list), std::span(&kWhole, 1));
    EXPECT_EQ(Draws(pieces, 0, middle), !c.hides);
    // The layer starts at 40 across, so the backdrop in the corner shows in all the cases.
    EXPECT_TRUE(Draws(pieces, 0, {2, 2}));
    EXPECT_EQ(DrawPlanned(rasteriser, list, std::span(&kWhole, 1)).pixels,
              Rasteriser().Draw(list).pixels);
  }
}

TEST(DrawPlan, TheOpaqueCoreIsWhereABilinearSampleReadsOnlyOpaqueTexels) {
  auto pixels = std::make_shared<Bitmap>(glm::ivec2(16, 8));
  EXPECT_TRUE(OpaqueCoreOf(*pixels).IsEmpty());
  pixels->Paste(Bitmap({8, 4}, kOpaqueWhite), {4, 0});
  // The white block covers texel columns 4 to 11, whose centres are 4.5 to 11.5; a sample between
  // those centres blends white texels alone. In the same way row 3 ends the core at 3.5 / 8. The
  // block touches the first row, so on that side the core runs on to -1.
  EXPECT_EQ(OpaqueCoreOf(*pixels), (Rect{{4.5f / 16, -1}, {11.5f / 16, 3.5f / 8}}))
      << "an edge of the texture repeats beyond it";
  EXPECT_EQ(OpaqueCoreOf(Bitmap({5, 7}, kOpaqueBlack)), kWhollyOpaque);
}

// A soft translucent spot in the middle of a clear picture, as a shadow or a glow.
Sprite Spot() {
  auto pixels = std::make_shared<Bitmap>(glm::ivec2(40, 32));
  // The spot is centred, (40 - 12) / 2 = 14 and (32 - 8) / 2 = 12, with a clear margin all round
  // it.
  pixels->Paste(*Gradient({12, 8}, 128)->pixels, {14, 12});
  return MakePicture(std::move(pixels));
}

TEST(DrawPlan, AClearMarginIsLeftOutWithoutChangingTheFrame) {
  const Sprite spot = Spot();
  // These four layers make batches 0 to 3, and the particles added below, alike in picture and
  // blending, make batch 4.
  std::vector<Layer> layers{
      {.sprite = Gradient(kSize), .area = {{0, 0}, Vec2(kSize)}},
      {.sprite = spot, .area = {{0.3f, 0.6f}, {80.3f, 64.6f}}},
      {.sprite = Spot(), .area = {{90, 10}, {150, 58}}, .turn = 0.4f},
      {.sprite = spot, .area = {{70, 50}, {110, 82}}, .blend = Blend::Multiply}};
  // Scattered particles in one batch.
  for (int i = 0; i < 5; ++i) {
    const Vec2 at(10.5f + 29 * i, 60.25f + 3 * i);
    layers.push_back({.sprite = spot, .area = {at, at + Vec2(20, 16)}});
  }
  const DrawList list = ListOf(layers);
  Rasteriser rasteriser;
  const auto pieces = PlanDrawing(list, 0, rasteriser.OpaqueCores(list), std::span(&kWhole, 1),
                                  rasteriser.InkedReaches(list));
  // Batch 1 is the spot at twice its size with its middle near height 32 from below, which is row
  // 57 from above. In batch 4, at half size, the first particle has its ink from 10.5 + 7 = 17.5
  // to 23.5 across, so column 30 falls into the gap before the next one.
  EXPECT_TRUE(Draws(pieces, 1, {40, 57})) << "the spot itself";
  EXPECT_FALSE(Draws(pieces, 1, {5, 85})) << "the clear margin";
  EXPECT_TRUE(Draws(pieces, 2, {100, 56})) << "a turned quad is drawn whole";
  EXPECT_FALSE(Draws(pieces, 3, {72, 10})) << "a multiplied clear margin";
  EXPECT_TRUE(Draws(pieces, 4, {20, 21})) << "a particle";
  EXPECT_FALSE(Draws(pieces, 4, {30, 21})) << "between the particles";
  EXPECT_EQ(DrawPlanned(rasteriser, list, std::span(&kWhole, 1)).pixels,
            Rasteriser().Draw(list).pixels);
}

TEST(DrawPlan, ACutIsMadeOnlyWhereItSavesMorePixelsThanItsCallsCost) {
  std::vector<Layer> layers = Scene({17.3f, 3.1f});
  layers.push_back({.sprite = Spot(), .area = {{0.3f, 0.6f}, {80.3f, 64.6f}}});
  const std::size_t spot = layers.size() - 1;
  layers.push_back({.area = {{40, 30}, {60, 50}}, .color = kWhite.WithAlpha(0.5f)});
  const std::size_t hidden = layers.size() - 1;
  layers.push_back({.sprite = Card(), .area = {{2, 4}, {158, 88}}});  // Hides most of the frame.
  const DrawList list = ListOf(layers);
  const DrawList cards = ListOf(Scene({17.3f, 3.1f}));
  // Free calls, a middling price, and one above the whole frame, which has 160 * 90 = 14400
  // pixels, so that at 100000 no saving can pay for another call.
  for (const long long pixelsPerCall : {0LL, 400LL, 100'000LL}) {
    SCOPED_TRACE(testing::Message() << pixelsPerCall << " pixels a call");
    Rasteriser rasteriser;
    // At the two extremes it is plain whether the backdrop is cut round the card; at 400 it would
    // depend on the sizes in the scene.
    if (pixelsPerCall != 400) {
      const bool cheap = pixelsPerCall == 0;
      const auto pieces = PlanDrawing(cards, 0, rasteriser.OpaqueCores(cards),
                                      std::span(&kWhole, 1), {}, pixelsPerCall);
      EXPECT_EQ(Draws(pieces, 0, {44, 45}), !cheap) << "the backdrop under the small card";
      // Dear calls leave the backdrop in one piece, and free ones split it round what hides it.
      EXPECT_EQ(std::ranges::count(pieces, std::size_t{0}, &DrawPiece::batch) == 1, !cheap);
    }
    const auto pieces = PlanDrawing(list, 0, rasteriser.OpaqueCores(list), std::span(&kWhole, 1),
                                    rasteriser.InkedReaches(list), pixelsPerCall);
    EXPECT_FALSE(Draws(pieces, hidden, {50, 40})) << "a cut that leaves nothing costs no call";
    EXPECT_FALSE(Draws(pieces, spot, {1, 1})) << "a cut to the ink that adds no call";
    EXPECT_EQ(DrawPlanned(rasteriser, list, std::span(&kWhole, 1), Bitmap(kSize, kOpaqueBlack),
                          pixelsPerCall)
                  .pixels,
              Rasteriser().Draw(list).pixels);
  }
}

// Cards in a grid, each a shadow of its own, a card, a frame over it and a badge, under a veil on
// the left and a late card over that.
TEST(DrawPlan, AlikePiecesGoSideBySideWhereNothingBetweenLiesOverThem) {
  const Sprite card = Card();
  const Sprite frame = Frame();
  // The index lists hold layer numbers taken just before the push. They serve as batch numbers
  // too, as no two neighbours are alike: one backdrop, four layers in each of six cells, the veil
  // and the late card make 27 batches, which the ASSERT below confirms.
  std::vector<Layer> layers{{.sprite = Gradient(kSize), .area = {{0, 0}, Vec2(kSize)}}};
  std::vector<std::size_t> cards;
  std::vector<std::size_t> frames;
  std::vector<std::size_t> badges;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Vec2 at(8.3f + 50 * column, 6.6f + 42 * row);
      // A shadow of its own, which must go first.
      layers.push_back(
          {.sprite = Gradient({10, 12}, 120), .area = {at + Vec2(2), at + Vec2(31, 39)}});
      cards.push_back(layers.size());
      layers.push_back({.sprite = card, .area = {at, at + Vec2(28, 36)}});
      frames.push_back(layers.size());
      layers.push_back({.sprite = frame, .area = {at + Vec2(4), at + Vec2(24)}});
      badges.push_back(layers.size());
      layers.push_back(
          {.area = {at + Vec2(20, 28), at + Vec2(27, 35)}, .color = kWhite.WithAlpha(0.6f)});
    }
  }
  const std::size_t veil = layers.size();
  layers.push_back({.sprite = Gradient({8, 8}, 80), .area = {{0, 0}, {70, 90}}});
  const std::size_t late = layers.size();
  layers.push_back({.sprite = card, .area = {{2.5f, 3.5f}, {30.5f, 39.5f}}});
  const DrawList list = ListOf(layers);
  const std::vector<std::size_t> ways = WaysOf(list);
  ASSERT_EQ(list.Batches().size(), layers.size()) << "each layer is a batch of its own";

  Rasteriser rasteriser;
  const std::vector<PixelRect> halves{{{0, 0}, {80, 90}}, {{80, 0}, {160, 90}}};
  const std::vector<PixelRect> spots{{{10, 10}, {30, 20}}, {{60, 50}, {120, 60}}};
  for (const std::vector<PixelRect>& area : {std::vector{kWhole}, halves, spots}) {
    // The finished frame is drawn over itself in the given area: what is cleared there must be
    // restored in full, and nothing outside it may change.
    EXPECT_EQ(DrawPlanned(rasteriser, list, area, rasteriser.Draw(list)).pixels,
              rasteriser.Draw(list).pixels);
  }

  const std::vector<DrawPiece> planned =
      PlanDrawing(list, 0, rasteriser.OpaqueCores(list), std::span(&kWhole, 1),
                  rasteriser.InkedReaches(list), 1024);
  const std::vector<DrawPiece> grouped = GroupAlike(list, planned, ways);
  ASSERT_EQ(grouped.size(), planned.size());
  // Where in the new order each layer's pieces are drawn.
  const auto places = [&](std::span<const std::size_t> batches) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < grouped.size(); ++i) {
      if (std::ranges::find(batches, grouped[i].batch) != batches.end()) at.push_back(i);
    }
    return at;
  };
  for (const auto& [what, batches] :
       {std::pair{"cards", cards}, {"frames", frames}, {"badges", badges}}) {
    SCOPED_TRACE(what);
    const std::vector<std::size_t> at = places(batches);
    ASSERT_EQ(at.size(), batches.size()) << "each is drawn in one piece";
    // The places are collected in rising order, so six of them with the last just five above the
    // first leave no room for another piece in between.
    EXPECT_EQ(at.back() - at.front(), at.size() - 1) << "side by side";
    for (std::size_t i = 1; i < at.size(); ++i) {
      EXPECT_EQ(grouped[at[i]].scissor, grouped[at[0]].scissor) << "cut alike, in one call";
    }
  }
  // The six cards come before the first frame, although that frame's layer was added right after
  // the first card. With places in rising order, back is the latest card and front the earliest
  // frame.
  EXPECT_LT(places(cards).back(), places(std::vector{frames.front()}).front())
      << "a frame lies on its card";
  EXPECT_GT(places(std::vector{late}).front(), places(std::vector{veil}).back())
      << "the late card lies on the veil";
  const auto lateCard = std::ranges::find(planned, late, &DrawPiece::batch);
  ASSERT_NE(lateCard, planned.end());
  EXPECT_EQ(grouped[places(std::vector{late}).front()].scissor, lateCard->scissor)
      << "alone, it is cut as closely as it was";
  EXPECT_LT(ChangesIn(grouped, ways), ChangesIn(planned, ways) / 2);

  // A shadow whose picture is still being made goes after all that need not follow it, and before
  // the card that lies on it.
  const std::size_t shadow = cards.front() - 1;
  const std::vector<std::size_t> awaited{shadow};
  const std::vector<DrawPiece> waiting = GroupAlike(list, planned, ways, awaited);
  const auto placeIn = [&](std::size_t batch) {
    return std::ranges::find(waiting, batch, &DrawPiece::batch) - waiting.begin();
  };
  // Starts at 1 because the first cell's card, frame and badge lie on the awaited shadow and have
  // to follow it. The other five cells do not touch it and can go ahead.
  for (std::size_t card = 1; card < cards.size(); ++card) {
    for (const std::size_t other : {cards[card] - 1, cards[card], frames[card], badges[card]}) {
      EXPECT_GT(placeIn(shadow), placeIn(other)) << "batch " << other;
    }
  }
  EXPECT_LT(placeIn(shadow), placeIn(cards.front()));
  Bitmap drawn(kSize, kOpaqueBlack);
  rasteriser.Draw(drawn, list, waiting);
  EXPECT_EQ(drawn.pixels, rasteriser.Draw(list).pixels);
}

// A piece that lies on another by a single row or column, at the edge of a tile of the frame
// where the pieces that may touch one another are looked for, still follows it.
TEST(DrawPlan, APieceFollowsOneItTouchesByASinglePixel) {
  struct Case {
    const char* what;
    PixelRect under;
    PixelRect over;
  };
  // From the upper left; the frame's tiles are 64 pixels wide.
  for (const Case& c : {
           // The max edge is left out, so the lower piece ends with column 64 and the upper one
           // begins with it: they share one column, the first of the second tile. The next case
           // shares column 63, the last of the first tile, and the corner cases share a single
           // pixel.
           Case{"a column, first of a tile", {{54, 10}, {65, 20}}, {{64, 10}, {74, 20}}},
           Case{"a column, last of a tile", {{63, 10}, {70, 20}}, {{50, 10}, {64, 20}}},
           Case{"a row, first of a tile", {{30, 54}, {40, 65}}, {{30, 64}, {40, 74}}},
           Case{"a corner across four tiles", {{60, 60}, {65, 65}}, {{64, 64}, {70, 70}}},
           Case{"a corner within a tile", {{10, 10}, {21, 21}}, {{20, 20}, {30, 30}}},
       }) {
    SCOPED_TRACE(c.what);
    // Upright, from the lower left.
    const auto place = [](const PixelRect& rect) {
      // Turning over swaps the edges: rows 10 to 20 from above become heights 70 to 80 in a frame
      // 90 high.
      return Rect{{float(rect.min.x), float(kSize.y - rect.max.y)},
                  {float(rect.max.x), float(kSize.y - rect.min.y)}};
    };
    // The plain colours are drawn alike, the picture between them otherwise.
    const DrawList list = ListOf(
        {{.area = {{100, 10}, {110, 20}}, .color = kWhite.WithAlpha(0.5f)},
         {.sprite = Gradient({8, 8}), .area = place(c.under), .color = kWhite.WithAlpha(0.5f)},
         {.area = place(c.over), .color = Color{0.2f, 0.9f, 0.4f, 0.5f}}});
    // The first and the last layer are alike, which invites the last one forward past the picture
    // it touches. All three are translucent, so a wrong order would change the shared pixels.
    ASSERT_EQ(list.Batches().size(), 3u);
    Rasteriser rasteriser;
    EXPECT_EQ(DrawPlanned(rasteriser, list, std::span(&kWhole, 1)).pixels,
              rasteriser.Draw(list).pixels);
  }
}

// A graphics card works each pixel out on its own, so a scissor that cuts off those before one
// on its row leaves it as it was: the plan's pieces, and those grouped, rely on it.
TEST(DrawPlan, APieceDrawsEachPixelAsTheWholeBatchDoes) {
  // Squeezed and at a place where a texture coordinate stepped along the row from the batch's
  // edge came out a hair off the one worked out at the pixel, and read another texel.
  const Layer squeezed{.sprite = Spot(),
                       .area = {{0x1.469b2p+7f, 0x1.8062ecp+6f}, {0x1.589b2p+7f, 0x1.0c3176p+7f}},
                       .color = Color{0.3f, 0.8f, 0.2f, 0.3f}};
  DrawList list;
  list.Begin({191, 131}, 1);
  Add(list, squeezed);
  Add(list, {.sprite = Gradient({16, 16}), .area = {{10.3f, 20.6f}, {90.7f, 60.2f}}});
  Rasteriser rasteriser;
  for (std::size_t batch = 0; batch < list.Batches().size(); ++batch) {
    SCOPED_TRACE(testing::Message() << "batch " << batch);
    const PixelRect bounds = BoundsOf(list, list.Batches()[batch]);
    const DrawPiece whole{batch, bounds};
    Bitmap expected(list.PixelSize());
    rasteriser.Draw(expected, list, std::span(&whole, 1));
    // Cuts one more column off the left each time, until one is left. What remains is compared
    // with the whole batch's drawing, so a value carried along the row from the scissor's edge,
    // and not worked out at the pixel, can show up.
    for (int x = bounds.min.x + 1; x < bounds.max.x; ++x) {
      const DrawPiece cut{batch, {{x, bounds.min.y}, bounds.max}};
      Bitmap drawn(list.PixelSize());
      rasteriser.Draw(drawn, list, std::span(&cut, 1));
      for (int y = bounds.min.y; y < bounds.max.y; ++y) {
        for (int column = x; column < bounds.max.x; ++column) {
          ASSERT_EQ(drawn.At(column, y), expected.At(column, y))
              << "at " << column << ", " << y << ", cut at column " << x;
        }
      }
    }
  }
}

// Made from a seed alone, alike on every standard library.
class Chance {
public:
  explicit Chance(unsigned seed) : engine_(seed) {}
  // Both ends are included: Between(2, 5) takes the remainder by 4, which is 0 to 3, and adds 2.
  // high must not be below low; one less would make the divisor 0. The standard leaves it to each
  // library how its distributions compute, hence the plain remainder.
  int Between(int low, int high) {
    return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1));
  }
  float Within(float low, float high) {
    // The shift leaves 24 bits, which a float holds exactly, so the fraction runs from 0 to just
    // below 1.
    return low + (high - low) * static_cast<float>(engine_() >> 8) / float(1 << 24);
  }
  bool OneIn(int count) { return Between(1, count) == 1; }
  std::uint32_t Next() { return engine_(); }

private:
  std::mt19937 engine_;
};

// Cutting inner to outer changes nothing when inner lies wholly inside.
bool Holds(const PixelRect& outer, const PixelRect& inner) {
  return outer.Intersection(inner) == inner;
}

// Scenes made at random: pictures opaque, translucent, clear around an opaque middle and the
// other way round, plain colours, turned and multiplied layers, several of a kind in one batch,
// clips, fractional places and a scale, over damage at random and drawn from the last backdrop
// that covers the screen, as the window draws them; alike is told by the texture, or at random.
TEST(DrawPlan, AnySceneComesOutTheSameInPiecesAndWithAlikeOnesSideBySide) {
  const std::vector<Sprite> sprites{
      Gradient({16, 16}), Gradient({10, 12}, 120), Card(), Frame(), Spot(), Gradient({7, 5})};
  const std::array<Color, 4> colors{kWhite, Color{0.9f, 0.1f, 0.5f, 1}, kWhite.WithAlpha(0.6f),
                                    Color{0.3f, 0.8f, 0.2f, 0.3f}};
  constexpr unsigned kScenes = 300;
  for (unsigned seed = 0; seed < kScenes; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // A scene follows from its seed and the order of the draws. A draw added or taken out below
    // changes what comes after it, so a seed noted from an earlier failure would then make another
    // scene.
    Chance chance(seed);
    const float scale = chance.OneIn(5) ? 1.5f : 1;
    // Divided by the scale, so the frame's size in real pixels keeps to about the same range with
    // either scale.
    const Vec2 screen = Vec2(chance.Between(20, 200), chance.Between(20, 140)) / scale;
    DrawList list;
    list.Begin(screen, scale);
    for (int layers = chance.Between(0, 16); layers > 0; --layers) {
      // A clip stays in force for the layers after it until another replaces it or it is lifted.
      if (chance.OneIn(3)) {
        const Vec2 from(chance.Within(-10, screen.x + 5), chance.Within(-10, screen.y + 5));
        const Vec2 to = from + Vec2(chance.Within(0, screen.x), chance.Within(0, screen.y));
        list.SetClip(Rect{glm::round(from), glm::round(to)});
      } else if (chance.OneIn(3)) {
        list.SetClip(std::nullopt);
      }
      Layer layer{.color = colors[chance.Between(0, colors.size() - 1)]};
      if (!chance.OneIn(4)) layer.sprite = sprites[chance.Between(0, sprites.size() - 1)];
      // About one layer in six covers the screen, which gives the search for a backdrop below
      // something to find.
      if (chance.OneIn(6)) {
        layer.area = {{0, 0}, screen};
      } else {
        const Vec2 at(chance.Within(-15, screen.x), chance.Within(-15, screen.y));
        layer.area = {
            at, at + Vec2(chance.Within(1, 0.7f * screen.x), chance.Within(1, 0.7f * screen.y))};
        if (chance.OneIn(3)) layer.area = {glm::round(layer.area.min), glm::round(layer.area.max)};
      }
      if (chance.OneIn(7)) layer.blend = Blend::Multiply;
      if (chance.OneIn(7)) layer.turn = chance.Within(-1, 1);
      const Vec2 step(chance.Within(0, 30), chance.Within(0, 20));
      // The copies share picture and blending, so they can gather in one batch, overlapping where
      // the step is small.
      for (int copy = chance.OneIn(3) ? chance.Between(2, 5) : 1; copy-- > 0;) {
        Add(list, layer);
        layer.area = {layer.area.min + step, layer.area.max + step};
      }
    }
    const std::span<const DrawList::Batch> batches = list.Batches();
    const PixelRect frame{{0, 0}, list.PixelSize()};
    std::vector<PixelRect> area;
    for (int parts = chance.OneIn(4) ? 0 : chance.Between(1, 6); parts > 0; --parts) {
      const glm::ivec2 at(chance.Between(0, frame.max.x - 1), chance.Between(0, frame.max.y - 1));
      PixelRect part{at, glm::min(at + glm::ivec2(chance.Between(1, frame.max.x),
                                                  chance.Between(1, frame.max.y)),
                                  frame.max)};
      // Apart, as the damage is.
      for (auto other = area.begin(); other != area.end();) {
        // A part that meets an earlier one swallows it and the search starts again, as the grown
        // part may reach one already passed. Along one axis, with 0 to 10 and 20 to 30 in the
        // list, a new 8 to 22 grows to 0 to 22 and then to 0 to 30. Erasing makes the iterator
        // invalid, hence the fresh begin().
        if (other->Intersection(part).IsEmpty()) {
          ++other;
          continue;
        }
        part = part.Union(*other);
        area.erase(other);
        other = area.begin();
      }
      area.push_back(part);
    }
    if (area.empty()) area.push_back(frame);

    Rasteriser rasteriser;
    const std::vector<Rect> cores = rasteriser.OpaqueCores(list);
    std::size_t first = 0;
    // Goes from the last batch down and stops at an opaque one that covers the screen, as nothing
    // below it can show. 0 stands both for a backdrop at batch 0 and for none at all, and in both
    // cases the damage is cleared further down.
    for (std::size_t i = batches.size(); i-- > 0 && first == 0;) {
      if (batches[i].coversScreen && batches[i].solidColors && cores[i] == kWhollyOpaque) first = i;
    }
    std::vector<std::size_t> ways = WaysOf(list);
    // About half the scenes get made-up ways from 0 to 2, so that batches with different pictures
    // count as alike too and more pieces ask to be moved.
    if (chance.OneIn(2)) {
      for (std::size_t& way : ways) way = chance.Between(0, 2);
    }
    const long long pixelsPerCall = std::array{0, 100, 1024}[chance.Between(0, 2)];
    const std::vector<DrawPiece> planned =
        PlanDrawing(list, first, cores, area, rasteriser.InkedReaches(list), pixelsPerCall);
    const std::vector<DrawPiece> grouped = GroupAlike(list, planned, ways);

    for (std::size_t i = 0; i < planned.size(); ++i) {
      const DrawPiece& piece = planned[i];
      const Rect& clip = batches[piece.batch].clip;
      // The rectangles nest: the scissor lies in the reach, and the reach in the batch's clip and
      // in a single part of the damage. A scissor opened to the reach, as grouping may do,
      // therefore stays inside both.
      EXPECT_TRUE(Holds(piece.reach, piece.scissor));
      EXPECT_TRUE(Holds(PixelRect{glm::ivec2(clip.min), glm::ivec2(clip.max)}, piece.reach))
          << "the window cuts to the scissor alone";
      EXPECT_TRUE(std::ranges::any_of(area, [&](const PixelRect& part) {
        return Holds(part, piece.reach);
      })) << "outside the damage, the last frame shows";
      for (std::size_t j = i + 1; j < planned.size(); ++j) {
        // Where two reaches of a translucent batch met, it would be blended twice.
        EXPECT_TRUE(planned[j].batch != piece.batch ||
                    planned[j].reach.Intersection(piece.reach).IsEmpty())
            << "a pixel drawn twice by one batch";
      }
    }
    // Each piece once: one batch's reaches lie apart, so the two tell it.
    ASSERT_EQ(grouped.size(), planned.size());
    // Equal sizes, a planned piece found for each grouped one and none found twice together make
    // the grouped order a rearrangement of the plan.
    std::vector<int> drawn(planned.size(), 0);
    std::vector<std::ptrdiff_t> before;  // Where each grouped piece was planned.
    for (const DrawPiece& piece : grouped) {
      const auto same = std::ranges::find_if(planned, [&](const DrawPiece& one) {
        return one.batch == piece.batch && one.reach == piece.reach;
      });
      ASSERT_NE(same, planned.end());
      before.push_back(same - planned.begin());
      EXPECT_EQ(++drawn[before.back()], 1);
      // Grouping either keeps the planned scissor or opens it to the whole reach, which lets
      // neighbours share one; anything else is refused.
      EXPECT_TRUE(piece.scissor == same->scissor || piece.scissor == piece.reach);
    }
    // Two that may touch a pixel in common, as cut now, are drawn in the order planned.
    for (std::size_t i = 0; i < grouped.size(); ++i) {
      // A scissor may be wider than what the batch covers, so it is cut to the batch's bounds
      // before two pieces are said to touch. A piece planned fifth may go before one planned third
      // as long as these areas have no pixel in common.
      const PixelRect touched =
          grouped[i].scissor.Intersection(BoundsOf(list, batches[grouped[i].batch]));
      for (std::size_t j = i + 1; j < grouped.size(); ++j) {
        EXPECT_TRUE(before[i] < before[j] ||
                    touched.Intersection(BoundsOf(list, batches[grouped[j].batch]))
                        .Intersection(grouped[j].scissor)
                        .IsEmpty())
            << "planned " << before[j] << " before " << before[i];
      }
    }

    // Over what the last frame showed, with the damage cleared unless a backdrop covers it.
    Bitmap last(frame.max);
    // Noise with full alpha, so a pixel wrongly touched or wrongly left is unlikely to match by
    // chance.
    for (Pixel& pixel : last.pixels) pixel = chance.Next() | kOpaqueBlack;
    Bitmap expected = last;
    const Bitmap whole = rasteriser.Draw(list);
    for (const PixelRect& part : area) {
      for (int y = part.min.y; y < part.max.y; ++y) {
        for (int x = part.min.x; x < part.max.x; ++x) {
          // Inside the damage the true frame is expected, outside it the noise as it was.
          expected.At(x, y) = whole.At(x, y);
          // With a backdrop at a later batch the noise stays, and the pieces have to cover it by
          // themselves.
          if (first == 0) last.At(x, y) = kOpaqueBlack;
        }
      }
    }
    // A copy, since the grouped pieces are drawn into last itself afterwards.
    Bitmap inPieces = last;
    rasteriser.Draw(inPieces, list, planned);
    EXPECT_EQ(inPieces.pixels, expected.pixels);
    rasteriser.Draw(last, list, grouped);
    EXPECT_EQ(last.pixels, expected.pixels) << "alike pieces side by side drew another frame";
  }
}

TEST(DrawPlan, APictureFallsOnTexelCentresOnlyAtItsOwnSizeOnWholePixels) {
  // The tolerance lies between a ten-thousandth and a thousandth of a pixel. Size and place both
  // count: a 16 by 8 picture fits 16 by 8 pixels and not 16 by 16. A half turn lands on whole
  // pixels as well, and still the answer is no.
  const Sprite picture = Gradient({16, 16});
  const Sprite wide = Gradient({16, 8});
  const struct {
    const char* what;
    std::vector<Layer> layers;
    bool falls;
  } cases[] = {
      {"on whole pixels", {{.sprite = picture, .area = {{10, 20}, {26, 36}}}}, true},
      {"a ten-thousandth off",
       {{.sprite = picture, .area = {{10.0001f, 20}, {26.0001f, 36}}}},
       true},
      {"a ten-thousandth short",
       {{.sprite = picture, .area = {{9.9999f, 20}, {25.9999f, 36}}}},
       true},
      {"a thousandth off", {{.sprite = picture, .area = {{10, 20.001f}, {26, 36.001f}}}}, false},
      {"a hundredth off", {{.sprite = picture, .area = {{10.01f, 20}, {26.01f, 36}}}}, false},
      {"wider than high", {{.sprite = wide, .area = {{10, 20}, {26, 28}}}}, true},
      {"wider than high, as high as wide", {{.sprite = wide, .area = {{10, 20}, {26, 36}}}}, false},
      {"half a pixel off", {{.sprite = picture, .area = {{10, 20.5f}, {26, 36.5f}}}}, false},
      {"smaller", {{.sprite = picture, .area = {{10, 20}, {24.4f, 34.4f}}}}, false},
      {"larger", {{.sprite = picture, .area = {{10, 20}, {42, 52}}}}, false},
      {"turned", {{.sprite = picture, .area = {{10, 20}, {26, 36}}, .turn = 0.3f}}, false},
      {"upside down",
       {{.sprite = picture, .area = {{10, 20}, {26, 36}}, .turn = std::numbers::pi_v<float>}},
       false},
      {"twice, each on whole pixels",
       {{.sprite = picture, .area = {{10, 20}, {26, 36}}},
        {.sprite = picture, .area = {{50, 5}, {66, 21}}}},
       true},
      {"twice, once off",
       {{.sprite = picture, .area = {{10, 20}, {26, 36}}},
        {.sprite = picture, .area = {{50.2f, 5}, {66.2f, 21}}}},
       false},
      {"plain colour", {{.area = {{10, 20}, {26, 36}}}}, false},
  };
  for (const auto& [what, layers, falls] : cases) {
    const DrawList list = ListOf(layers);
    // The answer is for a batch as a whole, so the two-layer cases need both quads in one batch; a
    // single quad off the grid then makes it false.
    ASSERT_EQ(list.Batches().size(), 1u) << what;
    EXPECT_EQ(FallsOnTexelCentres(list, list.Batches()[0]), falls) << what;
  }
}

TEST(DrawPlan, TheInkedReachIsWhereABilinearSampleCanReadAnyTexelThatIsNotClear) {
  Bitmap pixels(glm::ivec2(16, 8));
  EXPECT_TRUE(InkedReachOf(pixels).IsEmpty());
  // Added light has no alpha, and still leaves a mark.
  pixels.At(6, 3) = PackPixel(10, 0, 0, 0);
  pixels.At(9, 7) = PackPixel(0, 0, 0, 1);
  // The marks lie in columns 6 and 9, and the reach goes two texels out from their centres: 6.5 -
  // 2 = 4.5 and 9.5 + 2 = 11.5. Row 3 gives 3.5 - 2 = 1.5, and row 7 is the last, so there the
  // reach runs on to 2.
  EXPECT_EQ(InkedReachOf(pixels), (Rect{{4.5f / 16, 1.5f / 8}, {11.5f / 16, 2}}))
      << "an edge of the texture repeats beyond it";
  // With marks at all four edges the reach opens to -1 and 2 on both axes, a whole texture beyond
  // each side.
  EXPECT_EQ(InkedReachOf(Bitmap({5, 7}, kOpaqueBlack)), (Rect{{-1, -1}, {2, 2}}));
}

TEST(FrameDamage, TheSameFrameAgainNeedsNoDrawing) {
  FrameDamage damage;
  const DrawList list = ListOf(Scene());
  const std::vector<unsigned> revisions(list.Batches().size(), 0);
  // With no earlier frame to compare with, the whole screen is damage. A comparison also remembers
  // its list, so the second finds no difference, until Forget drops that memory.
  EXPECT_THAT(damage.Compare(list, revisions), testing::ElementsAre(kWhole));
  EXPECT_THAT(damage.Compare(list, revisions), testing::IsEmpty());
  damage.Forget();
  EXPECT_THAT(damage.Compare(list, revisions), testing::ElementsAre(kWhole));
}

// Each change is drawn over the frame before it, only where it is damaged.
TEST(FrameDamage, DrawingOnlyTheDamageMakesTheSameFrame) {
  struct Case {
    const char* what;
    std::function<void(std::vector<Layer>&)> change;
    glm::ivec2 untouched;  // A pixel that the change leaves alone.
  };
  for (const Case& c : std::initializer_list<Case>{
           {"a particle moves", [](auto& layers) { layers.back().area.min.x += 2.5f; }, {44, 45}},
           {"the veil fades",
            [](auto& layers) { layers[4].color = kBlack.WithAlpha(0.5f); },
            {130, 40}},
           {"a card goes", [](auto& layers) { layers.erase(layers.begin() + 3); }, {130, 40}},
           {"a card comes",
            [](auto& layers) {
              layers.insert(layers.begin() + 5, {.sprite = Card(), .area = {{62, 5}, {90, 41}}});
            },
            {130, 40}},
           {"two layers swap", [](auto& layers) { std::swap(layers[2], layers[3]); }, {130, 40}},
       }) {
    SCOPED_TRACE(c.what);
    std::vector<Layer> layers = Scene();
    const DrawList before = ListOf(layers);
    c.change(layers);
    const DrawList after = ListOf(layers);

    FrameDamage damage;
    // Made for its memory of the old frame; the result is not needed.
    damage.Compare(before, std::vector<unsigned>(before.Batches().size(), 0));
    const std::vector<PixelRect> area =
        damage.Compare(after, std::vector<unsigned>(after.Batches().size(), 0));
    ASSERT_FALSE(area.empty());
    // The untouched points lie away from the change: (130, 40) is on the panel at the right, while
    // the veil, for one, ends at 80 across.
    EXPECT_FALSE(
        std::ranges::any_of(area, [&](auto& rect) { return Contains(rect, c.untouched); }));
    for (std::size_t i = 0; i < area.size(); ++i) {
      for (std::size_t j = i + 1; j < area.size(); ++j) {
        EXPECT_TRUE(area[i].Intersection(area[j]).IsEmpty()) << "a pixel would be drawn twice";
      }
    }
    Rasteriser rasteriser;
    const Bitmap shown = rasteriser.Draw(before);
    // The old frame is cleared inside the area alone, so damage that came out too small would
    // leave old pixels to be found.
    EXPECT_EQ(DrawPlanned(rasteriser, after, area, shown).pixels, Rasteriser().Draw(after).pixels);
  }
}

TEST(FrameDamage, NewPixelsInATextureDamageWhereItIsDrawn) {
  FrameDamage damage;
  const DrawList list = ListOf(Scene());
  std::vector<unsigned> revisions(list.Batches().size(), 0);
  damage.Compare(list, revisions);
  // The list stays the same, so the raised number alone must bring damage, and no more of it than
  // the bounds of batch 1.
  revisions[1] = 1;
  EXPECT_THAT(damage.Compare(list, revisions),
              testing::ElementsAre(BoundsOf(list, list.Batches()[1])));
}

}  // namespace
}  // namespace kv

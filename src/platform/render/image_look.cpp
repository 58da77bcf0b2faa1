/*
 * Turns a picture or a plain colour into patches of a draw list. DrawImage drops what would not
 * show, then the rectangle is split according to the fit: one patch, nine slices or a grid of
 * tiles. Each patch goes through a FilledArea, which cuts it to what the fill amount uncovers
 * before the list gets it, so the splitting code knows nothing of fills and may let patches hang
 * over the edge.
 */
#include "platform/render/image_look.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/common.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/projection.h"

namespace kv {
namespace {

// More tiles than this are too small to make out, and would stall the frame.
constexpr float kMostTiles = 16384;

// Cuts patches to what the fill uncovers and adds them to the list.
class FilledArea {
public:
  FilledArea(DrawList& list, const ImageLook& look, const Rect& area, const Projection& projection,
             Paint paint)
      : list_(list),
        projection_(projection),
        paint_(std::move(paint)),
        area_(area),
        fill_(look.fill),
        amount_(Clamp01(look.fillAmount)) {}

  void Add(const Patch& patch) {
    // A full sweep would only cut the patch into quarters for nothing. The cut to the area is
    // still needed: it trims the overhang of Cover and of the outer tiles.
    if (amount_ == 1) return AddInside(patch, area_);
    switch (fill_) {
      case Fill::LeftToRight:
        return AddInside(patch, {area_.min, area_.At({amount_, 1})});
      case Fill::RightToLeft:
        return AddInside(patch, {area_.At({1 - amount_, 0}), area_.max});
      case Fill::BottomToTop:
        return AddInside(patch, {area_.min, area_.At({1, amount_})});
      case Fill::TopToBottom:
        return AddInside(patch, {area_.At({0, 1 - amount_}), area_.max});
      case Fill::Clockwise:
        return AddSweep(patch, 1);
      case Fill::Anticlockwise:
        return AddSweep(patch, -1);
    }
  }

private:
  void AddInside(const Patch& patch, const Rect& window) {
    list_.AddPatch(paint_, patch.CutTo(window), projection_);
  }

  // Whole quarters, and then the one that the hand is in. `turn` is 1 for clockwise, else -1.
  void AddSweep(const Patch& patch, float turn) {
    // The area's corners in the order the hand passes them, in -1..1 with y upwards. An amount of
    // 0.6 is 2.4 quarters: two are added whole, the third is cut at the hand and the fourth is not
    // reached.
    const std::array<Vec2, 4> corners{{{turn, 1}, {turn, -1}, {-turn, -1}, {-turn, 1}}};
    const Vec2 centre = area_.Center();
    for (int i = 0; static_cast<float>(i) < amount_ * 4; ++i) {
      const Vec2 corner = area_.At(corners[i] * 0.5f + 0.5f);
      const Rect quarter{glm::min(centre, corner), glm::max(centre, corner)};
      if (static_cast<float>(i + 1) <= amount_ * 4) {
        AddInside(patch, quarter);
      } else {
        AddBehindHand(patch.CutTo(quarter), turn);
      }
    }
  }

  // The patch must already be cut to the hand's quarter, since the test below only tells the two
  // sides of an endless line through the centre apart.
  void AddBehindHand(const Patch& patch, float turn) {
    const float angle = amount_ * 2 * std::numbers::pi_v<float>;
    // Points the way the hand moves, so `lead` is positive for what it has yet to reach. Dividing
    // by the size makes an eighth of a turn point at the area's corner, whatever its proportions.
    const Vec2 ahead = Vec2(turn * std::cos(angle), -std::sin(angle)) / area_.Size();
    const auto lead = [&](Vec2 point) { return glm::dot(point - area_.Center(), ahead); };
    const auto& [min, max] = patch.area;
    const std::array corners{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
    std::vector<Vec2> outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec2 from = corners[i];
      const Vec2 to = corners[(i + 1) % corners.size()];
      if (lead(from) <= 0) outline.push_back(from);
      // Leads of -1 and 3 put the new point a quarter of the way along the edge. A corner exactly
      // on the hand makes the product 0 and is kept as a corner alone, so it is not added twice.
      if (lead(from) * lead(to) < 0) {
        outline.push_back(Lerp(from, to, lead(from) / (lead(from) - lead(to))));
      }
    }
    list_.AddPolygon(paint_, patch, outline, projection_);
  }

  // Both are only referred to and must outlive this object.
  DrawList& list_;
  const Projection& projection_;
  Paint paint_;
  Rect area_;
  Fill fill_;
  float amount_;
};

bool IsSliced(const ImageLook& look) {
  return look.fit == Fit::Stretch && look.sprite->border != Insets{};
}

// The same on both axes, so that round corners stay round when they have to shrink.
float BorderScale(const ImageLook& look, Vec2 room) {
  const Insets& border = look.sprite->border;
  // Borders of 20 and 20 in a room of 30 allow a scale of 0.75. An axis without borders divides by
  // zero, and the infinity it gives never wins the minimum.
  const Vec2 fitting = room / Vec2(border.left + border.right, border.top + border.bottom);
  return std::max(0.0f, std::min({look.borderScale, fitting.x, fitting.y}));
}

// Local units for one logical pixel of the picture, where that matters most for sharpness.
float PictureScale(const ImageLook& look, Vec2 room) {
  if (look.fit == Fit::Tile) return 1;
  if (IsSliced(look)) return BorderScale(look, room);
  // A picture of 100 by 50 in a room of 200 by 200 stretches by 2 and 4: Contain takes 2, while
  // Cover and a plain Stretch take 4.
  const Vec2 stretch = room / look.sprite->size;
  return look.fit == Fit::Contain ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
}

Rect Centred(Vec2 size, const Rect& in) {
  return {in.Center() - size / 2.0f, in.Center() + size / 2.0f};
}

void AddSlices(FilledArea& target, const Picture& picture, const Rect& rect, float scale) {
  const Vec2 low(picture.border.left, picture.border.bottom);
  const Vec2 high(picture.border.right, picture.border.top);
  const std::array<Vec2, 4> cuts{rect.min, rect.min + low * scale, rect.max - high * scale,
                                 rect.max};
  // Unlike the cuts, these ignore the scale: a shrunken border still shows all of its own texels.
  const std::array<Vec2, 4> uvs{Vec2(0), low / picture.size, 1.0f - high / picture.size, Vec2(1)};
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      const auto cell = [x, y](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      target.Add({cell(cuts), cell(uvs)});
    }
  }
}

void AddTiles(FilledArea& target, Vec2 tile, Vec2 offset, const Rect& rect) {
  // An offset of 0.25 starts the first tile three quarters of its width before the edge, so the
  // next one begins a quarter in.
  const Vec2 first = rect.min - glm::fract(-offset) * tile;
  const Vec2 count = glm::ceil((rect.max - first) / tile);
  // Written so that NaN fails too, before the counts are turned into integers.
  if (!(count.x * count.y <= kMostTiles)) return;
  for (int y = 0; y < static_cast<int>(count.y); ++y) {
    for (int x = 0; x < static_cast<int>(count.x); ++x) {
      target.Add({{first + Vec2(x, y) * tile, first + Vec2(x + 1, y + 1) * tile}});
    }
  }
}

void DrawPicture(DrawList& list, const ImageLook& look, const Rect& rect,
                 const Projection& projection, Color tint) {
  const Picture& picture = *look.sprite;
  const float scale = PictureScale(look, rect.Size());
  const float magnification = scale * projection.Magnification() * list.PixelScale();
  const Rect whole = look.fit == Fit::Stretch ? rect : Centred(picture.size * scale, rect);
  // Contain measures the fill over the picture itself. Over the whole rectangle, a picture a third
  // as wide would stay hidden until the amount passed a third.
  FilledArea target(list, look, look.fit == Fit::Contain ? whole : rect, projection,
                    {Texture::For(look.sprite, magnification, look.grey), tint, look.blend});
  if (look.fit == Fit::Tile) {
    AddTiles(target, picture.size, look.tileOffset, rect);
  } else if (IsSliced(look)) {
    AddSlices(target, picture, rect, scale);
  } else {
    target.Add({whole});
  }
}

Color Greyed(Color color) {
  const float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {luma, luma, luma, color.a};
}

}  // namespace

void DrawImage(DrawList& list, const ImageLook& look, const Rect& rect,
               const Projection& projection, Color tint) {
  if (!look.sprite && !look.solid) return;
  // The divisions by the room further on rely on the rectangle not being empty. A NaN alpha is
  // turned away as well.
  if (rect.IsEmpty() || !(tint.a > 0) || !list.Shows(projection.ScreenBounds(rect))) return;
  if (look.sprite) {
    DrawPicture(list, look, rect, projection, tint);
  } else {
    const Paint paint{.color = look.grey ? Greyed(tint) : tint, .blend = look.blend};
    FilledArea(list, look, rect, projection, paint).Add({rect});
  }
}

}  // namespace kv

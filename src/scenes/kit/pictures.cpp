/*
 * Creates image pieces, all of them through AddImage, which adds a box with an Image on it and
 * looks up the sprite by path. The other functions change the fit, the place or the tint, or stack
 * several images. Toned pictures take their path from a family and a tone, and AddStrip scales the
 * borders of such a picture to the height of its piece. Rays and spinners are set turning with a
 * looping clip.
 */
#include "scenes/kit/pictures.h"

#include <array>

#include <fmt/core.h>

#include "scenes/kit/clips.h"

namespace kv::kit {
namespace {

// How far the blurred pictures reach past the shape that they belong to.
constexpr float kHaloOverhang = 22;
constexpr float kShadowOverhang = 14;
constexpr float kShadowDrop = 6;

constexpr float kRaysTurnSeconds = 24;
constexpr float kSpinnerTurnSeconds = 1;
constexpr float kAvatarFrameShare = 0.075f;

}  // namespace

Image& AddImage(Parent parent, std::string name, const Place& place, std::string_view path,
                Color tint) {
  auto& image = AddBox(parent, std::move(name), place).Add<Image>();
  // An empty path leaves the sprite unset, which AddSolid and AddStrip rely on.
  if (!path.empty()) image.sprite = RequirePicture(path);
  image.color = tint;
  return image;
}

Image& AddIcon(Parent parent, std::string name, const Place& place, std::string_view path,
               Color tint) {
  Image& icon = AddImage(parent, std::move(name), place, path, tint);
  icon.fit = Fit::Contain;
  return icon;
}

Image& AddSolid(Parent parent, std::string name, const Place& place, Color color) {
  Image& solid = AddImage(parent, std::move(name), place, {}, color);
  solid.solid = true;
  return solid;
}

Image& AddGlow(Parent parent, std::string name, const Place& place, Color color) {
  return AddImage(parent, std::move(name), place, "Kit/Glow", color);
}

Image& AddHalo(Parent parent, std::string name, const Place& place, Color color) {
  // The pivot is centred before the size grows, so that the halo gains 22 on every side; with a
  // pivot on the left edge all 44 would go to the right. A place of 100 by 40 becomes 144 by 84.
  Place grown = place.Pivot(anchor::kCenter);
  grown.size += 2 * kHaloOverhang;
  return AddImage(parent, std::move(name), grown, "Kit/Halo", color);
}

Image& AddRays(Parent parent, std::string name, const Place& place, Color color) {
  Image& rays = AddImage(parent, std::move(name), place, "Kit/Rays", color);
  Animate(rays, Spin(rays.GetObject(), kRaysTurnSeconds));
  return rays;
}

Image& AddSpinner(Parent parent, std::string name, const Place& place) {
  Image& spinner = AddIcon(parent, std::move(name), place, "Kit/Spinner");
  Animate(spinner, Spin(spinner.GetObject(), kSpinnerTurnSeconds));
  return spinner;
}

Image& AddShadow(Parent parent) {
  // Overhang and drop together make the shadow reach 14 past the sides, 8 past the top and 20 past
  // the bottom.
  Place place = Stretch(-kShadowOverhang);
  place.position.y -= kShadowDrop;
  return AddImage(parent, "Shadow", place, "Kit/Shadow");
}

Image& AddAvatar(Parent parent, std::string name, const Place& place) {
  Object& avatar = AddBox(parent, std::move(name), place);
  // The window leaves 7.5 percent free on each side, so an avatar 100 wide shows 85 of picture.
  // The frame is added last, over the picture's edges.
  const Place window{Vec2(kAvatarFrameShare), Vec2(1 - kAvatarFrameShare)};
  AddSolid(avatar, "Back", window, kSky);  // A portrait has no background of its own.
  Image& picture = AddImage(avatar, "Picture", window, "Kit/DefaultAvatar");
  picture.fit = Fit::Cover;
  AddImage(avatar, "Frame", Stretch(), "Kit/AvatarFrame");
  return picture;
}

Sprite TonedPicture(std::string_view family, Tone tone, std::string_view part) {
  // The tone's value is the index, so the names must keep the order of Tone, and a new tone needs
  // its name here.
  constexpr std::array kNames{"Gold", "Blue", "Green", "Red", "Violet", "Teal", "Navy", "Grey"};
  return RequirePicture(
      fmt::format("Kit/{}{}{}", family, kNames.at(static_cast<std::size_t>(tone)), part));
}

Image& AddStrip(Parent parent, std::string name, const Place& place, Sprite strip) {
  Image& image = AddImage(parent, std::move(name), place);
  const float height = image.GetObject().Size().y;
  // A piece 34 high with a picture 68 high gets 0.5. A piece without height yet, such as one that
  // a layout has still to size, keeps the default scale.
  if (height > 0) image.borderScale = height / strip->size.y;
  // Moved only now, because the line above still reads the picture's size.
  image.sprite = std::move(strip);
  return image;
}

}  // namespace kv::kit

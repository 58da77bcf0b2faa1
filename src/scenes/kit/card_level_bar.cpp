#include "scenes/kit/card_level_bar.h"

#include "scenes/kit/pictures.h"
#include "scenes/kit/text.h"

namespace kv::kit {
namespace {

// How much of the strip's width the level takes.
constexpr float kLevelShare = 0.45f;

// The part of the parent's width between two fractions, less `inset` above and below.
Place Between(float from, float to, float inset = 0) {
  return {.anchorMin = {from, 0}, .anchorMax = {to, 1}, .size = {0, -2 * inset}};
}

}  // namespace

CardLevelBar AddCardLevelBar(Parent parent, const Place& place) {
  Object& root = AddBox(parent, "CardLevelBar", place);
  const float height = root.Size().y;
  const Font font = kLabel.Sized(std::max(13.0f, height * 0.55f));
  CardLevelBar bar;
  bar.root = root;

  // The track starts behind the level's plate, so that no gap shows between them.
  AddStrip(root, "Track", Between(0.1f, 1, height * 0.06f), RequirePicture("Kit/BarTrack"));
  bar.levelBar = AddImage(root, "LevelBar", Between(kLevelShare - 0.04f, 0.98f, height * 0.18f));
  bar.repeated = AddText(root, "Repeated", Between(kLevelShare, 0.96f), font);
  bar.levelFrame = AddImage(root, "LevelFrame", Between(0, kLevelShare), "Cards/level_frame_1");
  bar.level = AddText(root, "Level", Between(0.04f, kLevelShare - 0.04f), font);
  const Place arrows = On(anchor::kRight, 0, height * 0.2f, height * 1.1f, height * 1.1f);
  bar.arrows = Hidden(AddIcon(root, "Arrows", arrows, "Icons/Upgrade")).GetObject();
  return bar;
}

}  // namespace kv::kit

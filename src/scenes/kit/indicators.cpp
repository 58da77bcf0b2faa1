/*
 * Composes strips, icons and labels into pieces that show an amount, and returns references to the
 * parts that change later. Lettering, insets and icon sizes are mostly worked out from the height
 * that the piece has while it is being built. The place must therefore give a real height at that
 * moment; nothing here recomputes them after a resize.
 */
#include "scenes/kit/indicators.h"

#include "scenes/kit/pictures.h"

namespace kv::kit {
namespace {

// The outline of the track, which the fill stays inside.
constexpr float kTrackEdge = 3;
constexpr float kBadgeSize = 32;

Image& AddTrack(Parent parent, std::string name, const Place& place) {
  return AddStrip(parent, std::move(name), place, RequirePicture("Kit/BarTrack"));
}

// Lettering that takes that share of the piece's height.
Font FontFor(const Object& piece, const Font& font, float share) {
  // A bar 40 high with a share of 0.64 gets size 25.6; one 16 high would get 10.24 and is held at
  // 13.
  constexpr float kSmallest = 13;
  return font.Sized(std::max(kSmallest, piece.Size().y * share)).Outlined();
}

}  // namespace

BarParts AddSlider(Parent parent, std::string name, const Place& place, Tone tone) {
  BarParts bar = AddBar(parent, std::move(name), place, tone);
  // AddBar leaves the fill at 0. Here it is made whole, because the slider is handed the fill's
  // object to drive and not its fillAmount.
  bar.fill.fillAmount = 1;
  bar.slider = bar.object.Add<Slider>();
  bar.slider->fill = bar.fill.GetObject();
  return bar;
}

BarParts AddBar(Parent parent, std::string name, const Place& place, Tone tone) {
  Image& track = AddTrack(parent, std::move(name), place);
  Object& bar = track.GetObject();
  // The outline shrinks with the track's picture, so the inset follows borderScale: at half scale
  // it is 1.5 instead of 3.
  Object& area = AddBox(bar, "Area", Stretch(kTrackEdge * track.borderScale));
  Image& fill = AddStrip(area, "Fill", Stretch(), TonedPicture("Bar", tone));
  fill.fillAmount = 0;
  return {bar, fill, AddText(bar, "Text", Stretch(kGap, 0, kGap, 0), FontFor(bar, kLabel, 0.64f))};
}

TagParts AddBadge(Parent piece, std::string name, const Words& words) {
  // The centre of the disc is 6 left of the corner and 4 below it, so the disc sticks out 10 to
  // the right and 12 above.
  const Place corner = On(anchor::kTopRight, -6, -4, kBadgeSize, kBadgeSize);
  Image& disc = AddImage(piece, std::move(name), corner, "Kit/Badge");
  return {disc.GetObject(), disc, AddText(disc, "Text", Stretch(4), kNumber.Sized(18), words)};
}

TagParts AddPill(Parent parent, std::string name, const Place& place, Tone tone,
                 const Words& words) {
  Image& capsule = AddStrip(parent, std::move(name), place, TonedPicture("Pill", tone));
  Object& pill = capsule.GetObject();
  return {pill, capsule,
          AddText(pill, "Text", Stretch(8, 0, 8, 0), FontFor(pill, kLabel, 0.56f), words)};
}

TagParts AddEmblem(Parent parent, std::string name, const Place& place, std::string_view icon,
                   const Words& words) {
  Image& image = AddIcon(parent, std::move(name), place, icon);
  Object& emblem = image.GetObject();
  // The label gets the middle 60 percent each way: an emblem 50 high has a 30 high box and
  // lettering of size 24.
  const Place centre{Vec2(0.2f), Vec2(0.8f)};
  return {emblem, image, AddText(emblem, "Text", centre, FontFor(emblem, kNumber, 0.48f), words)};
}

TagParts AddCounter(Parent parent, std::string name, const Place& place, std::string_view icon,
                    const Words& words) {
  Object& counter = AddTrack(parent, std::move(name), place).GetObject();
  const float height = counter.Size().y;
  const float side = height * 1.3f;
  // The offset is to the icon's centre. In a counter 30 high the icon is 39 wide and reaches from
  // -9.5 to 29.5, just short of the text, which starts at 30.
  Image& image = AddIcon(counter, "Icon", On(anchor::kLeft, height / 3, 0, side, side), icon);
  return {
      counter, image,
      AddText(counter, "Text", Stretch(height, 0, kGap, 0), FontFor(counter, kLabel, 0.6f), words)};
}

}  // namespace kv::kit

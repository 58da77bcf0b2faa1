/*
 * Builds the large surfaces of a screen and the pop-up frame that combines them. A panel is an
 * empty box with its picture, and perhaps a shadow, as its first children, so that what callers
 * add comes after them. MakePopup stacks a veil, a panel, a body, a ribbon and an optional close
 * button in that order, and later pieces lie over earlier ones. AddPopup only creates the object
 * and passes it on.
 */
#include "scenes/kit/panels.h"

#include <array>

#include "core/overlays/popup_animation_script.h"
#include "core/sections/swipe_lock.h"
#include "platform/ui/layout.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/pictures.h"

namespace kv::kit {
namespace {

// The table below is indexed by the value of Surface, so a new surface needs its entry at the same
// position. Raised ones get a shadow.
struct SurfaceLook {
  std::string_view picture;
  bool raised;
};

// In the order of Surface.
constexpr std::array<SurfaceLook, 8> kSurfaces{{{"Kit/Panel", true},
                                                {"Kit/PanelDark", true},
                                                {"Kit/PanelGold", true},
                                                {"Kit/PanelPaper", true},
                                                {"Kit/PanelEmpty", false},
                                                {"Kit/Well", false},
                                                {"Kit/Row", false},
                                                {"Kit/RowLit", false}}};

constexpr float kRibbonHeight = 68;
constexpr float kWidestRibbon = 560;
// What a ribbon leaves free at each end, clear of the close button.
constexpr float kRibbonMargin = 48;
constexpr float kPopupHeaderHeight = 44;
constexpr float kPopupPadding = 24;

}  // namespace

Object& AddCanvas(Parent scene, std::string name, int sortingOrder) {
  // Sized from the start, so that builders can measure what they stretch over it.
  const bool nested = static_cast<bool>(scene.object.GetInParents<Canvas>());
  Object& canvas =
      AddBox(scene, std::move(name), nested ? Stretch() : Sized(kScreenWidth, kScreenHeight));
  canvas.Add<Canvas>(sortingOrder);
  return canvas;
}

Image& AddBackdrop(Parent parent, std::string_view picture) {
  Image& backdrop = AddImage(parent, "Backdrop", Stretch(), picture);
  backdrop.fit = Fit::Cover;
  backdrop.GetObject().Add<PointerTarget>();
  return backdrop;
}

Image& AddVeil(Parent parent) {
  Image& veil = AddSolid(parent, "Veil", Stretch(), kVeil);
  veil.GetObject().Add<PointerTarget>();
  return veil;
}

Object& AddPanel(Parent parent, std::string name, const Place& place, Surface surface) {
  const SurfaceLook& look = kSurfaces.at(static_cast<std::size_t>(surface));
  Object& panel = AddBox(parent, std::move(name), place);
  // The shadow goes in first to lie under the surface. Both are children of the box that the
  // caller fills, and IgnoreLayout keeps them from being arranged as items when that box is given
  // a row or column layout.
  if (look.raised) AddShadow(panel).GetObject().Add<IgnoreLayout>();
  AddImage(panel, "Surface", Stretch(), look.picture).GetObject().Add<IgnoreLayout>();
  return panel;
}

Object& AddWell(Parent parent, std::string name, const Place& place) {
  return AddPanel(parent, std::move(name), place, Surface::Well);
}

Label& AddRibbon(Parent parent, std::string name, const Place& place, Tone tone,
                 const Words& words) {
  Image& ribbon = AddStrip(parent, std::move(name), place, TonedPicture("Ribbon", tone));
  // AddStrip sets this to the ratio of the ribbon's height to its picture's. Insets and lettering
  // follow it: at 0.5 the title keeps 34 free at each side and has size 14.
  const float scale = ribbon.borderScale;
  // A long title shrinks before it reaches the ends of the plate, as a short one keeps clear of
  // them.
  const Place plate = Stretch(68 * scale, 4 * scale, 68 * scale, 10 * scale);
  return AddText(ribbon, "Title", plate, kTitle.Sized(28 * scale).Outlined().Upper(), words);
}

PopupParts AddPopup(Parent parent, std::string name, Vec2 size, const Words& title,
                    PopupOptions options) {
  return MakePopup(AddBox(parent, std::move(name)), size, title, options);
}

PopupParts MakePopup(Object& object, Vec2 size, const Words& title, PopupOptions options) {
  // Replaces whatever place an existing object had. Its active state is left alone, so a pop-up
  // that should start closed has to be deactivated by the caller.
  Stretch().ApplyTo(object);
  // Added before the frame, so that it lies behind it and takes the presses that miss the frame.
  AddVeil(object).GetObject().Add<SwipeLock>();
  // A little low, so that frame and ribbon together are centred.
  Object& frame = AddPanel(object, "Frame", At(0, -kGap, size.x, size.y));
  frame.Add<Group>();
  frame.Add<PopupAnimationScript>();
  // A frame of 600 by 400 leaves a body of 552 by 332.
  Object& body = AddBox(frame, "Body",
                        Stretch(kPopupPadding, kPopupHeaderHeight, kPopupPadding, kPopupPadding));
  // A frame 500 wide gets a ribbon of 404; from 656 on it stays at 560. The frame has to be wider
  // than 96 for anything to remain.
  const float ribbonWidth = std::min(kWidestRibbon, size.x - 2 * kRibbonMargin);
  // The ribbon is centred 2 below the frame's top edge, so 32 of its height stands above the frame
  // and 36 inside. The body begins at 44, which leaves 8 between them.
  Label& label = AddRibbon(frame, "Ribbon", On(anchor::kTop, 0, -2, ribbonWidth, kRibbonHeight),
                           options.tone, title);
  PopupParts parts{object, frame, body, label};
  // Without the button, `close` stays an empty handle, so check it before use.
  if (options.closeButton) parts.close = AddCloseButton(frame).button;
  return parts;
}

}  // namespace kv::kit

/*
 * Builds the tappable pieces of the kit in two families. Coloured buttons grow from
 * `AddBlankButton`, which stacks a shadow, a lip and a face under a `ButtonSkin`; the variants
 * then fill its content with words or an icon. Other pieces go through `MakeButton`, which adds a
 * `PressSquash` instead, and toggles and tabs lay two pictures over each other on top of that.
 * Both families share `AddButtonComponent`, so each gets its click sound there.
 */
#include "scenes/kit/buttons.h"

#include "home/sounds/add_click_sound.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/pictures.h"

namespace kv::kit {
namespace {

// Of a button of the standard height; they scale with its frame.
constexpr float kOutline = 4;
constexpr float kLipDepth = 6;
constexpr float kTextMargin = 8;

constexpr float kSmallestFrameScale = 0.65f;
constexpr float kLargestFrameScale = 1.35f;
constexpr float kTextShareOfHeight = 0.41f;
constexpr float kSmallestText = 16;
constexpr float kSmallButtonReach = 6;

Button& AddButtonComponent(Object& object) {
  Button& button = object.Add<Button>();
  object.Add<AddClickSound>();
  return button;
}

// A button without a positive height of its own is treated as one of standard height, so its frame
// and lettering never scale down to nothing.
float HeightOf(const Object& button) {
  return button.Size().y > 0 ? button.Size().y : kButtonHeight;
}

Image& AddLayer(Object& button, std::string_view part, Tone tone, float scale) {
  Image& layer = AddImage(button, std::string(part), Stretch());
  layer.sprite = TonedPicture("Button", tone, part);
  layer.borderScale = scale;
  return layer;
}

// The On picture is added second and covers Off, which stays active throughout. Switching
// therefore means toggling just the one object.
SwitchParts AddSwitch(Object& object, const std::string& pictures, bool on) {
  Object& offLook = AddImage(object, "Off", Stretch(), pictures + "Off").GetObject();
  Object& onLook = AddImage(object, "On", Stretch(), pictures + "On").GetObject();
  onLook.SetActive(on);
  return {object, MakeButton(object), onLook, offLook};
}

}  // namespace

ButtonParts AddBlankButton(Parent parent, std::string name, const Place& place, Tone tone) {
  Object& object = AddBox(parent, std::move(name), place);
  // Frames follow the height only from 0.65 to 1.35 of the standard, so outlines neither vanish on
  // small buttons nor swell on tall ones.
  const float scale =
      std::clamp(HeightOf(object) / kButtonHeight, kSmallestFrameScale, kLargestFrameScale);
  Button& button = AddButtonComponent(object);
  if (scale < 1) button.reach = kSmallButtonReach;

  // The skin uses its lip, face and content without checking them when it is laid out, so all
  // three have to be set before this function returns.
  auto& skin = object.Add<ButtonSkin>();
  skin.tone = tone;
  AddShadow(object);
  // The lip goes in before the face, which must cover it.
  skin.lip = AddLayer(object, "Lip", tone, scale);
  skin.face = AddLayer(object, "Face", tone, scale);
  const float edge = kOutline * scale;
  // A child of the face, so it sinks with it. The bottom inset also clears the lip: at scale 1 the
  // insets are 4, 4, 4 and 10.
  Object& content =
      AddBox(*skin.face, "Content", Stretch(edge, edge, edge, edge + kLipDepth * scale));
  skin.content = content.Add<Group>();
  return {object, button, skin, content};
}

ButtonParts AddButton(Parent parent, std::string name, const Place& place, Tone tone,
                      const Words& words, std::string_view icon) {
  ButtonParts parts = AddBlankButton(parent, std::move(name), place, tone);
  // Below a height of about 39 the share would give less than 16, and the minimum takes over. A
  // height of 60 gives 24.6.
  const float size = std::max(kSmallestText, HeightOf(parts.object) * kTextShareOfHeight);
  const Font font = kNumber.Sized(size).Outlined().Upper();
  if (icon.empty()) {
    parts.label =
        AddText(parts.content, "Text", Stretch(kTextMargin, 0, kTextMargin, 0), font, words);
    return parts;
  }
  // Spans the content from left to right, less 8 at each end, and is one and a half times as tall
  // as the lettering.
  const Place line{anchor::kLeft, anchor::kRight, {0, 0}, {-2 * kTextMargin, size * 1.5f}};
  const IconText caption = AddIconText(parts.content, "Caption", line, icon, font, words);
  parts.label = caption.label;
  parts.icon = caption.icon;
  return parts;
}

ButtonParts AddIconButton(Parent parent, std::string name, const Place& place, Tone tone,
                          std::string_view icon) {
  ButtonParts parts = AddBlankButton(parent, std::move(name), place, tone);
  // Anchored to the middle 80% of the content, so the icon follows any size of button.
  parts.icon = AddIcon(parts.content, "Icon", {Vec2(0.1f), Vec2(0.9f)}, icon);
  return parts;
}

ButtonParts AddCloseButton(Parent panel) {
  return AddIconButton(panel, "Close", On(anchor::kTopRight, -14, -10, 54, 56), Tone::Red,
                       "Icons/Close");
}

// The squash reads the `Button` of its own object, so the two have to be added together.
Button& MakeButton(Parent piece) {
  Button& button = AddButtonComponent(piece.object);
  piece.object.Add<PressSquash>();
  return button;
}

SwitchParts AddToggle(Parent parent, std::string name, const Place& place, bool on) {
  SwitchParts toggle = AddSwitch(AddBox(parent, std::move(name), place), "Kit/Toggle", on);
  toggle.button.reach = kSmallButtonReach;
  return toggle;
}

SwitchParts AddTab(Parent parent, std::string name, const Place& place, const Words& words,
                   bool on) {
  // With its pivot at the bottom, a tab keeps its foot on the panel's edge while the squash scales
  // it. The text is added after both pictures, so it shows over either look.
  SwitchParts tab =
      AddSwitch(AddBox(parent, std::move(name), place.Pivot(anchor::kBottom)), "Kit/Tab", on);
  tab.label =
      AddText(tab.object, "Text", Stretch(kGap, kOutline, kGap, kOutline), kLabel.Upper(), words);
  return tab;
}

}  // namespace kv::kit

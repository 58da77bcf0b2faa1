// Pictures by resource path, and the decorations made of them.
#pragma once

#include "platform/ui/image.h"
#include "scenes/kit/place.h"
#include "scenes/kit/theme.h"

namespace kv::kit {

// Stretched over its place, as a nine-slice if it is one. With no path the logic sets the sprite.
Image& AddImage(Parent parent, std::string name, const Place& place, std::string_view path = {},
                Color tint = kWhite);
// The same with its proportions kept: "Icons/Coin", a portrait, a box.
Image& AddIcon(Parent parent, std::string name, const Place& place, std::string_view path = {},
               Color tint = kWhite);
// A plain rectangle: a rule, a flash, a fade.
Image& AddSolid(Parent parent, std::string name, const Place& place, Color color);

// A round pool of light.
Image& AddGlow(Parent parent, std::string name, const Place& place, Color color);
// A glow around the rounded rectangle `place`; add it before the piece that it surrounds.
Image& AddHalo(Parent parent, std::string name, const Place& place, Color color);
// Slowly turning rays, for behind a reward.
Image& AddRays(Parent parent, std::string name, const Place& place, Color color);
Image& AddSpinner(Parent parent, std::string name, const Place& place);
// A soft shadow under the whole of `parent`; add it before the parent's other children.
Image& AddShadow(Parent parent);

// A profile picture in a gold frame. Returns the picture, which begins as the default one.
Image& AddAvatar(Parent parent, std::string name, const Place& place);

// TonedPicture("Button", Tone::Gold, "Face") is "Kit/ButtonGoldFace".
Sprite TonedPicture(std::string_view family, Tone tone, std::string_view part = {});

// A ribbon, pill or bar picture, whose ends keep their shape at any height.
Image& AddStrip(Parent parent, std::string name, const Place& place, Sprite strip);

}  // namespace kv::kit

// Pieces that show an amount: bars, badges, pills and numbered emblems.
#pragma once

#include "platform/ui/slider.h"
#include "scenes/kit/text.h"

namespace kv::kit {

struct BarParts {
  Object& object;
  Image& fill;
  Label& label;           // Over the middle; empty until the logic writes it.
  Handle<Slider> slider;  // Only from AddSlider.
};

// Driven by fill.fillAmount. It starts empty.
BarParts AddBar(Parent parent, std::string name, const Place& place, Tone tone);
// The same look, driven by the slider's value.
BarParts AddSlider(Parent parent, std::string name, const Place& place, Tone tone);

// A picture with a text on it.
struct TagParts {
  Object& object;
  Image& image;
  Label& label;
};

// The red count on the top right corner of a piece.
TagParts AddBadge(Parent piece, std::string name = "Badge", const Words& words = {});
// A short word on a coloured capsule: "NEW", "x2".
TagParts AddPill(Parent parent, std::string name, const Place& place, Tone tone,
                 const Words& words = {});
// A number on "Icons/Level", "Icons/Mana", "Icons/Attack" or "Icons/Defence".
TagParts AddEmblem(Parent parent, std::string name, const Place& place, std::string_view icon,
                   const Words& words = {});
// An amount in a dark capsule, with its icon over the left end.
TagParts AddCounter(Parent parent, std::string name, const Place& place, std::string_view icon,
                    const Words& words = {});

}  // namespace kv::kit

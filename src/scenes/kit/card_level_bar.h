// The strip under a card: its level, and the copies collected towards the next one.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "scenes/kit/place.h"

namespace kv::kit {

// The logic sets both pictures, from CardImageHelper, and both texts.
struct CardLevelBar {
  Handle<Object> root;
  Handle<Image> levelFrame;
  Handle<Label> level;
  Handle<Image> levelBar;  // Driven by its fillAmount.
  Handle<Label> repeated;
  Handle<Object> arrows;  // Marks a card that can be upgraded; hidden at first.
};

// Looks best about a fifth as tall as it is wide.
CardLevelBar AddCardLevelBar(Parent parent, const Place& place);

}  // namespace kv::kit

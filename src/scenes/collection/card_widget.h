// The small card with its level and copies, as the lineup, the divisions and the club show it.
#pragma once

#include "platform/scene/scenes.h"
#include "scenes/kit/card_face.h"

namespace kv {

class CardWidget;
class LineupCard;

struct CardWidgetOptions {
  enum class Role {
    Display,   // Takes no presses.
    Lineup,    // A tap opens its buttons.
    Division,  // A tap opens the division browser's card info.
  };

  Role role = Role::Display;
  float width = 100;  // Of the face; its badges stand out by a tenth.
  bool showsLevel = true;
  bool locked = false;  // Darkened, with a padlock.
};

Vec2 CardWidgetSize(const CardWidgetOptions& options);

// Sizes the object of `logic`, and gives it the face and the level strip. The role plays no part.
CardView DressCardWidget(CardWidget& logic, const CardWidgetOptions& options);

// In the centre of `parent`. Fill it with LineupCard::Init.
LineupCard& AddCardWidget(kit::Parent parent, std::string name, const CardWidgetOptions& options);
Template CardWidgetTemplate(const CardWidgetOptions& options);

// A card that the user does not own yet, with the division that unlocks it.
Template LockedCardTemplate(float width);

}  // namespace kv

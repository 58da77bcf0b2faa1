// The face of a card, player or magic, at any size.
//
// The game's logic fills a face through its images and labels. As soon as `face` or `magicImage`
// shows a card's picture, the name, the ribbon, the panel and the frames follow by themselves.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "scenes/kit/place.h"

namespace kv {
struct CardData;
}

namespace kv::kit {

// The shape of every card. The badges and the ribbon stand out from it by up to a tenth.
inline constexpr Vec2 kCardSize{160, 224};

enum class CardLayout {
  Compact,  // Large numbers and no description: for hands and grids, 80 to 160 wide.
  Full,     // With the description: from 170 wide.
};

// Every image and label has an object of its own, which may be hidden.
struct CardFace {
  Handle<Object> root;  // Has the card's rectangle; free to place, scale and give a Button.

  Handle<Image> shadow;
  Handle<Image> rarityBg;
  Handle<Image> face;        // A player's portrait.
  Handle<Image> magicImage;  // A magic card's illustration, also where the logic calls it `face`.
  // Portraits and backgrounds come whole, so these two are blank; they are for logic to hide.
  Handle<Image> shirt;
  Handle<Image> bg;
  Handle<Image> panel;
  Handle<Image> rarityBorder;
  Handle<Image> magicBorder;
  Handle<Image> ribbon;
  Handle<Image> skillIcon;

  // Each badge is the parent of its number.
  Handle<Image> manaBg;
  Handle<Image> attackBg;
  Handle<Image> defenseBg;
  Handle<Label> mana;
  Handle<Label> attack;
  Handle<Label> defense;

  Handle<Label> name;
  // These two share one place, for logic that writes a skill's text into either of two labels.
  // While both are empty, a player's team is shown there. A compact face shows none of the three.
  Handle<Label> description;
  Handle<Label> otherDescription;
  Handle<Label> team;
};

// An empty face in the centre of `parent`.
CardFace AddCardFace(Parent parent, CardLayout layout, float width = kCardSize.x);

// Fills the whole face, for screens whose logic does not.
void ShowCard(const CardFace& face, const CardData& card);

// A glowing outline behind the card, hidden at first: lime is playable, gold is ready or new.
Object& AddCardGlow(const CardFace& face, Color color);

// Darkens the card, hidden at first.
Object& AddCardVeil(const CardFace& face);

}  // namespace kv::kit

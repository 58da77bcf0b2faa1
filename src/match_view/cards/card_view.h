// The parts of one card face, and the ways of showing a card on them that every screen shares.
//
// The kit builds one for each face and the screen's logic keeps it, so that a pop-up or a preview
// shows a card by calling it rather than by writing each part itself. It lives with the match's
// views, the lowest area that shows cards and knows what a skill acts on.
#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

struct CardData;

// Every image and label has an object of its own, which may be hidden.
struct CardView {
  Handle<Object> root;  // Has the card's rectangle; free to place, scale and give a Button.

  Handle<Image> shadow;
  Handle<Image> rarityBG;
  Handle<Image> face;         // A player's portrait.
  Handle<Image> magicCardBG;  // A magic card's illustration.
  // Portraits and backgrounds come whole, so these two are blank; they are for logic to hide.
  Handle<Image> shirt;
  Handle<Image> bg;
  Handle<Image> panel;
  Handle<Image> borderCard;       // A player's frame, by rarity.
  Handle<Image> magicBorderCard;  // A magic card's frame.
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

  // Mana, attack and defense.
  void ShowNumbers(const CardData& card) const;
  // A player's portrait, and the background and the frame of its rarity.
  void ShowPortrait(const CardData& card) const;
  // A player's skill goes into `description` when it acts on the card itself, else into
  // `otherDescription`; the other one is emptied.
  void ShowSkill(const CardData& card) const;
  // All three of the above.
  void ShowPlayer(const CardData& card) const;
  // A magic card's mana, illustration and description.
  void ShowMagic(const CardData& card) const;
  // `colors` begins with the four rarities. The frame keeps its alpha.
  void TintMagicBorder(const CardData& card, const std::vector<Color>& colors) const;
};

}  // namespace kv

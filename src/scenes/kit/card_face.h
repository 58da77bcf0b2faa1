// The face of a card, player or magic, at any size.
//
// The game's logic fills a face through its `CardView`. As soon as `face` or `magicCardBG`
// shows a card's picture, the name, the ribbon, the panel and the frames follow by themselves.
#pragma once

#include "match_view/cards/card_view.h"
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

// An empty face in the centre of `parent`.
CardView AddCardFace(Parent parent, CardLayout layout, float width = kCardSize.x);

// Fills the whole face, for screens whose logic does not.
void ShowCard(const CardView& face, const CardData& card);

// A glowing outline behind the card, hidden at first: lime is playable, gold is ready or new.
Object& AddCardGlow(const CardView& face, Color color);

// Darkens the card, hidden at first.
Object& AddCardVeil(const CardView& face);

}  // namespace kv::kit

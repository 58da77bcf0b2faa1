// The large display of a player card.
#pragma once

#include "core/cards/card_ref.h"
#include "match/mulligan/mulligan_display.h"

namespace kv {

class MulliganCard : public MulliganDisplay {
public:
  // Wired by the template.
  Handle<Label> attack, defense;
  // The skill's description: in `nameText` when it acts on the card itself, else in `team`.
  Handle<Label> nameText, team;
  Handle<Image> rarity;

  CardRef cd;

  void Init(const CardRef& data);
};

}  // namespace kv

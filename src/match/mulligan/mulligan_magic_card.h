// The large display of a magic card.
#pragma once

#include "core/cards/card_ref.h"
#include "match/mulligan/mulligan_display.h"

namespace kv {

class CardMagic;

class MulliganMagicCard : public MulliganDisplay {
public:
  Handle<Label> description, title;  // Wired by the template.

  Handle<CardMagic> card;  // None when it shows a plain record.

  void Init(CardMagic& magic);
  void Init(const CardRef& data);
};

}  // namespace kv

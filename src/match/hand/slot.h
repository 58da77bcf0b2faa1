// One position of the hand or the mulligan, and the card object placed in it.
#pragma once

#include <initializer_list>

#include "platform/scene/object.h"

namespace kv {

class Slot : public Component {
public:
  Handle<Object> card;  // Destroying the card empties the slot.

  void SetCard(Handle<Object> cardObject) { card = cardObject; }
};

// The first of these objects whose Slot is empty; none when all are taken.
Handle<Object> FirstEmptySlot(std::initializer_list<Handle<Object>> positions);

// Puts `holder` at the centre of a position, and notes `card` in its Slot.
void PlaceInSlot(Object& position, Object& holder, Object& card, float scale);

}  // namespace kv

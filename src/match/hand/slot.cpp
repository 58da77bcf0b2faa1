/*
 * Finds the first free position in the order given and seats a card in one. PlaceInSlot does not
 * check for an occupant: it overwrites the noted card, so callers look for an empty slot first.
 */
#include "match/hand/slot.h"

namespace kv {

Handle<Object> FirstEmptySlot(std::initializer_list<Handle<Object>> positions) {
  for (const Handle<Object>& position : positions) {
    if (!position->Get<Slot>()->card) return position;
  }
  return nullptr;
}

void PlaceInSlot(Object& position, Object& holder, Object& card, float scale) {
  holder.SetParent(position, Keep::LocalPlacement);
  holder.SetLocalPosition(Vec3(0));
  holder.SetScale(scale);
  position.Get<Slot>()->SetCard(card);
}

}  // namespace kv

/*
 * Casts the pointer position into the scene and onto the widgets. A card as the front widget does
 * not count as cover, so touches on the hand get through.
 */
#include "match/match_pointer.h"

#include "match/hand/card.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace kv {

std::vector<RayHit> CollidersUnderPointer() {
  return RaycastColliders(Camera::Main().RayThrough(Input::PointerPosition()));
}

bool IsPointerCovered() {
  const auto widgets = RaycastWidgets(Input::PointerPosition());
  return !widgets.empty() && !widgets.front()->Get<Card>();
}

}  // namespace kv

/*
 * Writes a value into the hit label, places it, and destroys the object when finished.
 */
#include "match_view/effects/hit_fx.h"

#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace kv {

void HitFX::Init(Vec3 position, int value) {
  amount->SetNumber(value);
  GetObject().SetPosition(position);
}

void HitFX::FinishAnimation() {
  GetObject().Destroy();
}

}  // namespace kv

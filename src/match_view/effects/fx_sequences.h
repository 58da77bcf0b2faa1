// The timed steps of the board's effects, which the FXManager runs.
#pragma once

#include "platform/scene/object.h"

namespace kv::fx {

// The shape that most magic shares: a short wait, the effect for a while, MagicAnimFinished.
struct Magic {
  Handle<Object> effect;
  Vec3 position{0};
  int shake = 1;  // 0 for none.
  bool lit = true;
  float seconds = 1.5f;
};

enum class Side { User, Rival };

void Shake(int level);
void Show(Handle<Object> effect, Vec3 position);

Routine PlayMagic(Magic magic);
// At the place where that side's keeper is when the effect shows, plus `magic.position`.
Routine PlayAtKeeper(Magic magic, Side side);
Routine PlayShield(Handle<Object> effect, Vec3 position);
// Plays a copy of `model`, so that several can show at once.
Routine PlayOverTime(Handle<Object> model, Vec3 position);
Routine PlayShock(Handle<Object> effect, Vec3 position);
Routine PlayKeeperShock(Handle<Object> effect, Side side);
Routine PlayAreaShock(Handle<Object> effect, Side side);
Routine PlayAttack(Handle<Object> effect, Vec3 position);
Routine PlaySpawn(Handle<Object> effect, Vec3 position);
Routine PlayKeeperReset(Handle<Object> effect, Vec3 position, Side side);
Routine PlayHitNumber(Vec3 position, int value);

}  // namespace kv::fx

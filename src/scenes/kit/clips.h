// Stock animations. Each is a Clip, so it can be a state of any animator and take more tracks.
#pragma once

#include "platform/animation/animator.h"
#include "scenes/kit/place.h"

namespace kv::kit {

// Gives the piece an animator that plays the clip whenever the piece becomes active.
Animator& Animate(Parent piece, Clip clip);

// These loop.
Clip Pulse(Object& object, float peakScale = 1.06f);
Clip Shimmer(Object& object, float lowestOpacity = 0.35f);
Clip Hop(Object& object, float height = 14);
Clip Bob(Object& object, float height = 6);
Clip Spin(Object& object, float secondsPerTurn);

// These play once.
Clip FadeIn(Object& object, float seconds = 0.2f);
Clip FadeOut(Object& object, float seconds = 0.2f);
Clip PopIn(Object& object, float delay = 0);
// From `offset` away to where it stands now.
Clip SlideIn(Object& object, Vec2 offset, float seconds = 0.3f);
// For a number that has changed.
Clip Bump(Object& object);
Clip Shake(Object& object);

}  // namespace kv::kit

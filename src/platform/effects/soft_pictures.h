// White pictures that fade with the distance from their centre, for glows and shade.
#pragma once

#include "platform/render/picture.h"

namespace kv {

// Opaque in the middle and clear from its rim outwards.
const Sprite& SoftDot();

// Clear in its middle half and opaque from its rim outwards.
const Sprite& SoftHole();

}  // namespace kv

// The two sides face each other, and a spinning ball draws who kicks off.
#pragma once

#include "platform/scene/object.h"

namespace kv {

// It starts hidden, with its animator off; the triggers are "UserStart" and "RivalStart".
Object& AddVersusScreen(Object& canvas);

}  // namespace kv

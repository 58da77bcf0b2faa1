// The scene "LoadingScreen", which shows while a rival is being looked for.
#pragma once

#include "platform/scene/object.h"

namespace kv {

void BuildSearchScreen(Object& scene);

}  // namespace kv

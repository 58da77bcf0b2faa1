// The app core's scenes and overlays, and its objects that last from start-up to the end.
#pragma once

#include <string>

namespace kv {

class Object;

void RegisterCoreScenes();
void AddCoreSurvivors(Object& survivors, const std::string& backendAddress);

}  // namespace kv

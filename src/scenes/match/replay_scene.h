// The scene in which a shared match is watched.
#pragma once

namespace kv {

class Object;

void BuildReplayScene(Object& scene);

}  // namespace kv

// The pop-up in which the coach plays a fight through.
#pragma once

namespace kv {

class Object;

void BuildCombatPopUp(Object& root);

}  // namespace kv

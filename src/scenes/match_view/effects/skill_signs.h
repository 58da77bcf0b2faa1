// Names each skill over the figure that it reaches. Several skills share one effect object, and
// that object plays in one place at a time, so the signs tell them apart and mark every target.
#pragma once

namespace kv {

class Object;

void AddSkillSigns(Object& scene);

}  // namespace kv

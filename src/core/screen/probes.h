// Components to drop into a scene while developing it. No finished scene has one.
#pragma once

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace kv {

// Tells whether its object is ever shown.
class debug_Is_this_used : public Component {
public:
  void OnStart() override { LogInfo("It is used"); }
};

// Keeps a label showing an object's local scale.
class prueba : public Component {
public:
  Handle<Object> watched;
  Handle<Label> label;

  void OnUpdate() override {
    const Vec3 scale = watched->localScale;
    label->text = fmt::format("X:{}/Y:{}/+Z:{}", scale.x, scale.y, scale.z);
  }
};

}  // namespace kv

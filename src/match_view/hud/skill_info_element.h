// One row of a skill's explanation: the name of an effect, and what it does.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;
class StateEffectBase;

class SkillInfoElement : public Component {
public:
  Handle<Label> title;
  Handle<Label> description;
  Handle<Image> icon;  // Optional.

  // No effect leaves the row empty.
  void Init(const StateEffectBase* effect);
};

}  // namespace kv

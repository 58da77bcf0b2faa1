// Lets the mascot appear in only every so many runs of its animation.
#pragma once

#include "platform/scene/object.h"

namespace kv {

class RabbitAnimationController : public Component {
public:
  Handle<Object> rabbit;
  int appearAfterRepetitions = 0;
  int repetitions = 1;

  void OnAnimationStart() {
    const bool appears = repetitions > appearAfterRepetitions;
    rabbit->SetActive(appears);
    repetitions = appears ? 0 : repetitions + 1;
  }
};

}  // namespace kv

// Takes the hint about rewarded videos away, and gives swipes back, when such a video is started.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class AdsTutorialManager : public Component {
public:
  Handle<Object> holder;  // The hint. The scene decides whether it shows.

  void OnEnable() override;

private:
  void OnBoxClicked();
};

}  // namespace kv

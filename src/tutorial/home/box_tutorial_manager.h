// Leads a newly named user, once, to tap the match box that waits to be unlocked.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class BoxTutorialManager : public Component {
public:
  Handle<Object> holder;  // The hint.

  void OnEnable() override;

private:
  void OnRegisterDidFinish();
  void OnBoxClicked();
};

}  // namespace kv

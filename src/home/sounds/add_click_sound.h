// Gives the button on its object a click.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kv {

class Button;

class AddClickSound : public Component {
public:
  std::string audioToPlay;  // Empty for the usual tap.
  Handle<Button> b;

  void OnStart() override;

  void Action();
  // Makes the button silent again.
  void Destroy() { silenced_ = true; }

private:
  bool silenced_ = false;
};

}  // namespace kv

// Cycles through the orders of the collection, and names the one in force.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kv {

class Label;

class SortingButton : public Component {
public:
  std::string order;  // Of the next click.
  Handle<Label> text;

  void OnStart() override;
  void Click();

private:
  void UpdateLabel();
};

}  // namespace kv

// Keeps a picture of the user's goalkeeper, and optionally a label with its health, current.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;

class KeeperSummary : public Component {
public:
  Handle<Image> face;
  Handle<Label> health;

  void OnEnable() override;

private:
  void Refresh();
};

}  // namespace kv

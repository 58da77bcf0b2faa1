// One goalkeeper in the selector's grid.
#pragma once

#include <string>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;

class KeeperGridItem : public Component {
public:
  Handle<Image> face;
  Handle<Image> selectedImageBg;
  Handle<Image> selectedTextBg;
  Handle<Label> keeperName;
  Handle<Label> keeperSelectedName;
  Sprite selectedSprite;
  Sprite unSelectedSprite;

  int id = 0;
  std::string nameKeeper;
  bool selected = false;

  void Init(int keeperId, std::string name, bool isSelected);
  // Makes this goalkeeper the user's.
  void SetSelected(bool isSelected);
  void UpdateInterface();
};

}  // namespace kv

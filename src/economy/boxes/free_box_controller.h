// The widget of the free box: up to two boxes that are ready, or the time until the next.
#pragma once

#include <memory>

#include "economy/boxes/special_box_data.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Button;
class Image;
class Label;

class FreeBoxController : public Component {
public:
  std::shared_ptr<FreeBoxData> data;

  Handle<Image> imageBox1;
  Handle<Image> imageBox2;
  Handle<Image> panel;
  Handle<Button> openButton;
  Sprite availableBox;
  Sprite emptyBox;
  Sprite waitingPanel;
  Sprite openPanel;
  Handle<Label> countdownText;
  Handle<Label> openText;

  // Ignores an empty record.
  void SetData(std::shared_ptr<FreeBoxData> record);
  void UpdateInterfaceData();
  void UpdateTimer();
  void UpdateSprites();
  // The countdown's tick. At 0 the box turns ready without asking the backend.
  void SetTimer(int time);
  void SetTimeoutState();
  void SetCanOpenState();
  void OpenBox();

private:
  void ShowReady(bool isReady);
};

}  // namespace kv

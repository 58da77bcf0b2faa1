// One of the home screen's slots for the boxes that are won in matches.
#pragma once

#include <string>

#include "core/boxes/box_data.h"
#include "economy/boxes/hopping_box.h"
#include "platform/base/color.h"

namespace kv {

class Image;
class Label;

class BoxController : public HoppingBox {
public:
  int id = 0;  // The server's number of this slot.
  BoxRef data;

  Handle<Label> timeLeft;
  Handle<Image> image;
  Handle<Image> bg;
  Color countdownColor;
  Color lockedColor;
  Handle<Image> lockedBar;
  Handle<Image> countdownBar;
  Handle<Image> glow;
  Handle<Object> bubble;  // Invites to start an unlock.
  Handle<Label> emptyText;
  Handle<Object> bubbleOpen;

  // Ignores an empty record.
  void SetData(BoxRef box);
  void UpdateInterfaceData();
  void LoadBgSprite();
  void LoadBoxSprite();
  void UpdateTimer();
  std::string GetFormatedTimer() const;

  void SetEmptyState();
  void SetIdleState();
  void SetTimeoutState();
  void SetCanOpenState();
  // The countdown's tick. Only the backend can say that the box is ready, so below 0 it is asked.
  void SetTimer(int time);

  // The slot's tap.
  void OpenInfo();
  void OpenBox();
  void OpenInfoPopUp();
  void BuyTimeOut();

private:
  void ShowStatus();
};

}  // namespace kv

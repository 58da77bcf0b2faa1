// The widgets of the two boxes that fill up, are opened and then cool down: by goals and by videos.
#pragma once

#include <memory>

#include "economy/boxes/hopping_box.h"
#include "economy/boxes/special_box_data.h"
#include "platform/render/picture.h"

namespace kv {

class Button;
class Image;
class Label;

class MeterBoxController : public HoppingBox {
public:
  Handle<Label> openText;
  Handle<Button> openButton;
  Handle<Image> slider;  // Its parent holds the whole bar.
  Handle<Image> panel;
  Sprite waitingPanel;
  Sprite openPanel;

  void UpdateInterfaceData();
  void UpdateTimer();
  // The countdown's tick.
  void SetTimer(int time);
  void SetEmptyState();
  void SetTimeoutState();
  void SetCanOpenState() { Enter(BoxStatus::ReadyToOpen); }

  virtual void UpdateSlider() = 0;
  virtual void OpenBox() = 0;

protected:
  virtual SpecialBoxData& Record() const = 0;
  virtual Handle<Label> CoolDownLabel() const = 0;
  virtual void UpdateCounter() = 0;

private:
  void Enter(BoxStatus status);
};

class GoalBoxController : public MeterBoxController {
public:
  static constexpr float kFullBarWidth = 320;

  std::shared_ptr<GoalBoxData> data;
  Handle<Label> goalsText;
  Handle<Label> timeLeftText;

  // Ignores an empty record, as the video box does.
  void SetData(std::shared_ptr<GoalBoxData> record);
  void UpdateSlider() override;
  void UpdateGoalText();
  void SetGoalAmount(int amount);
  void OpenBox() override;

protected:
  SpecialBoxData& Record() const override { return *data; }
  Handle<Label> CoolDownLabel() const override { return timeLeftText; }
  void UpdateCounter() override { UpdateGoalText(); }
};

class VideoBoxController : public MeterBoxController {
public:
  std::shared_ptr<VideoBoxData> data;
  Handle<Label> countdownText;
  Handle<Label> videoProgressText;

  void OnCreate() override;
  void SetData(std::shared_ptr<VideoBoxData> record);
  void UpdateSlider() override;
  void ViewVideo();
  void OpenBox() override;

protected:
  SpecialBoxData& Record() const override { return *data; }
  Handle<Label> CoolDownLabel() const override { return countdownText; }
  void UpdateCounter() override;
};

}  // namespace kv

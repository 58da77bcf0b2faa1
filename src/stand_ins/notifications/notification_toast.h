// Shows each local notification that falls due for a few seconds, one after another. It takes no
// presses.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Label;

class NotificationToast : public Component {
public:
  static constexpr char kTemplate[] = "StandIns/Notification";
  static constexpr float kSeconds = 4.5f;

  Handle<Object> card;
  Handle<Label> title;
  Handle<Label> text;

  void OnStart() override { StartRoutine(ShowDue()); }

private:
  Routine ShowDue();
};

}  // namespace kv

// Tells a user who is waiting for a friendly match how long it has been, and ends too long a wait.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Label;

// Withdraws the user's invitation and leaves its room, and the club screen offers a new one.
void EndFriendlyMatchWait();

class FriendlyMatchHomePanel : public Component {
public:
  static inline Handle<FriendlyMatchHomePanel> instance;

  Handle<Object> holder;
  Handle<Label> timerText;
  float timeStarted = 0;
  RoutineHandle routine;
  bool isToEnable = false;  // An invitation is waiting.

  // Starts a wait, which shows when the panel next becomes active.
  static void Init();
  static void Cancel();
  // Ends the wait for an invitation that has been withdrawn already.
  static void Forget();
  // For a user who turns to something else: a mate could otherwise still enter the room. Does
  // nothing when no invitation is waiting.
  static void Abandon();

  void OnCreate() override { instance = this; }
  void OnEnable() override;

private:
  void EnablePanel();
  Routine CountUp();
};

}  // namespace kv

// Tells the user why the rules refused an attack, one message at a time.
#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace kv {

class Animator;
class Label;

// Its object has an animator with the trigger "animate".
class AlertMessagesIngame : public Component {
public:
  static constexpr float kShowSeconds = 2.5f;

  Handle<Label> message;

  void AnimationDidEnd();

  void OnEnable() override;
  void OnStart() override;

private:
  void OnCantAttackTaunt();
  void OnCantAttackDizzy();
  void OnCantAttackAlreadyAttacked();
  void Show(std::string_view key, std::string_view fallback);

  Handle<Animator> animtr;
  bool playing = false;
  RoutineHandle timer_;
};

}  // namespace kv

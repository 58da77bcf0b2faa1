// Celebrates a goal: shows the overlay, and swells the scoring side's number.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Label;
class Player;

class GoalAnimation : public Component {
public:
  Handle<Object> goalOverlay;
  Handle<Label> scoreHome;
  Handle<Label> scoreRival;
  float scaleSize = 1.6f;
  float emphasisSize = 1.8f;
  float scaleTime = 0.5f;
  float emphasisTime = 0.3f;

  void OnEnable() override;

protected:
  Handle<Label> ScoreOf(Handle<Player> owner) const;

private:
  void GoalAnim(Player& owner);
  Routine Emphasise(Handle<Label> label, int score);
  Routine Resize(Handle<Label> label, float from, float to, float seconds, float elapsed = 0);
};

}  // namespace kv

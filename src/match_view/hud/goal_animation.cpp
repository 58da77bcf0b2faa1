/*
 * Plays the celebration when a goal is reported. GoalAnim shows the overlay for four seconds and
 * meanwhile starts Emphasise, which waits, recolours and updates the scoring side's label, then
 * runs three Resize steps in turn: up, a little further up, and back to normal.
 */
#include "match_view/hud/goal_animation.h"

#include <algorithm>

#include "core/events/game_event_manager.h"
#include "match_view/match_scene.h"
#include "platform/base/time.h"
#include "platform/ui/label.h"

namespace kv {

namespace {

constexpr float kOverlaySeconds = 4;
constexpr float kScoreDelay = 0.9f;
constexpr float kShrinkHeadStart = 0.1f;
constexpr Color kScoredColor = Color::Hex(0xFFD200);

}  // namespace

void GoalAnimation::OnEnable() {
  Listen(GameEventManager::Goal, &GoalAnimation::GoalAnim);
}

Handle<Label> GoalAnimation::ScoreOf(Handle<Player> owner) const {
  return IsUserSide(owner) ? scoreHome : scoreRival;
}

void GoalAnimation::GoalAnim(Player& owner) {
  goalOverlay->SetActive(true);
  After(kOverlaySeconds, Bind(goalOverlay, &Object::SetActive, false));
  // The score is copied here, so the label shows the count as it stood at this goal, even if it
  // changes during the delay.
  StartRoutine(Emphasise(ScoreOf(owner), owner.score));
}

Routine GoalAnimation::Emphasise(Handle<Label> label, int score) {
  co_await Seconds(kScoreDelay);
  label->color = kScoredColor;
  label->SetNumber(score);
  co_await Resize(label, 1, scaleSize, scaleTime);
  co_await Resize(label, scaleSize, emphasisSize, emphasisTime);
  // Starting 0.1 seconds in avoids a second frame at the peak: with the default sizes the first
  // one is 1.8 - 0.8 * 0.1 / 0.5 = 1.64.
  co_await Resize(label, emphasisSize, 1, scaleTime, kShrinkHeadStart);
  label->color = kWhite;
  label->GetObject().SetScale(1);
}

Routine GoalAnimation::Resize(Handle<Label> label, float from, float to, float seconds,
                              float elapsed) {
  // The last step lands on `to` and shows it for a frame, so the peak is seen before the shrink.
  while (true) {
    const float size = Lerp(from, to, elapsed / seconds);
    label->GetObject().localScale = {size, size, 1};
    co_await NextFrame();
    if (elapsed >= seconds) co_return;
    elapsed = std::min(elapsed + Time::Delta(), seconds);
  }
}

}  // namespace kv

/*
 * Waits a second after HalfEnd, then moves the token sideways every frame with a bobbing height
 * until it is far enough out or has run too long, and destroys it.
 */
#include "match_view/interludes/player_animation_half_time.h"

#include <cmath>

#include "core/events/game_event_manager.h"
#include "match/board/player_token.h"
#include "match_view/match_scene.h"
#include "platform/base/time.h"

namespace kv {

namespace {

constexpr float kLeaveDelay = 1;
constexpr float kLongestRun = 3;
constexpr float kOffPitch = 150;

}  // namespace

void PlayerAnimationHalfTime::OnEnable() {
  Listen(GameEventManager::HalfEnd, &PlayerAnimationHalfTime::OnHalfEnd);
}

void PlayerAnimationHalfTime::OnStart() {
  posYini = GetObject().Position().y;
  // The user's tokens run towards negative x and the rival's towards positive x.
  if (IsUserSide(GetObject().Get<PlayerToken>()->owner)) direction = -direction;
}

void PlayerAnimationHalfTime::OnHalfEnd() {
  After(kLeaveDelay, [this] {
    timeLeaveStarted = Time::Now();
    leave = true;
  });
}

void PlayerAnimationHalfTime::OnUpdate() {
  if (!leave) return;
  Vec3 position = GetObject().Position();
  position.x += direction;
  // Measured from the starting height, not from the last one, so the bob stays within 0.75 of it
  // and doesn't drift.
  position.y = posYini + jump * std::sin(speed * Time::Now());
  GetObject().SetPosition(position);
  // At 5 units a frame a token from x = 0 is out after 30 frames. The time limit removes one whose
  // frames are too slow for that.
  if (std::abs(position.x) >= kOffPitch || Time::Now() > timeLeaveStarted + kLongestRun) {
    GetObject().Destroy();
  }
}

}  // namespace kv

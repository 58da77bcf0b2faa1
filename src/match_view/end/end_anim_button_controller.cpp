/*
 * Answers a press by shrinking the button, restoring it and then enabling the animator. In a
 * replay or a private match the press also loads the home scene; otherwise goHome and
 * goHomeWithDivision leave through the game manager.
 */
#include "match_view/end/end_anim_button_controller.h"

#include "core/transitions/scene_names.h"
#include "core/user/user.h"
#include "match/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/ui/button.h"

namespace kv {

void EndAnimButtonController::OnCreate() {
  myButton = GetObject().GetInChildren<Button>();
  animator = GetObject().Get<Animator>();
  gm = Find<GameManager>();
  myButton->AddClick(this, &EndAnimButtonController::animButton);
}

void EndAnimButtonController::animButton() {
  StartRoutine(Pulse());
}

void EndAnimButtonController::stopAnim() {
  animator->SetEnabled(false);
}

void EndAnimButtonController::goHome() {
  gm->LoadHome();
}

void EndAnimButtonController::goHomeWithDivision() {
  User::shouldDivUp = true;
  goHome();
}

Routine EndAnimButtonController::Pulse() {
  // A second pulse would share `progress` and take a half-shrunk scale for the full size.
  myButton->interactable = false;
  const Vec3 pos = myButton->GetObject().localScale;
  // A scale of (1, 1, 1) shrinks to (0.8, 0.8, 0).
  const Vec3 minPos = pos - scale;
  co_await Resize(pos, minPos);
  co_await Resize(minPos, pos);
  co_await NextFrame();
  myButton->interactable = true;
  animator->SetEnabled(true);
  if (LeavesDirectly()) Scenes::Load("Home");
}

Routine EndAnimButtonController::Resize(Vec3 from, Vec3 to) {
  while (progress < 1) {
    myButton->GetObject().localScale = Lerp(from, to, progress);
    co_await EndOfFrame();
    // At 5 a second, each direction takes about 0.2 seconds.
    progress += animSpeed * Time::Delta();
  }
  // The next call relies on starting from 0.
  progress = 0;
}

bool EndAnimButtonController::LeavesDirectly() const {
  return IsReplayScene() || gm->IsPrivate();
}

}  // namespace kv

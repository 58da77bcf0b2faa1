/*
 * Holds the timing and counting that the reward panels share, and passes their end on to the
 * opening animation above them in the scene. Init stores the reward before UpdateIntarface, since
 * drawing and timing both read it.
 */
#include "economy/opening/reward_panel.h"

#include <algorithm>

#include "economy/opening/box_open_animation.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace kv {
namespace {

constexpr float kSecondsPerUnit = 0.25f;
constexpr int kMostTimedUnits = 4;

}  // namespace

void RewardPanel::OnStart() {
  anim = GetObject().Get<Animator>();
}

void RewardPanel::Init(std::shared_ptr<RewardBase> reward) {
  rewardData = std::move(reward);
  UpdateIntarface();
}

float RewardPanel::GetAnimationTime() const {
  // Each unit takes a quarter second up to four: 3 units last 0.75 seconds, 4 or 400 last 1.
  return static_cast<float>(std::min(rewardData->amount, kMostTimedUnits)) * kSecondsPerUnit;
}

BoxOpenAnimation& RewardPanel::Opening() const {
  return *GetObject().GetInParents<BoxOpenAnimation>();
}

int RewardPanel::Counted(int total, float progress) const {
  const int amount = rewardData->amount;
  // For a total of 12 with 5 new, progress 0 gives 7, 0.5 gives 9 (2.5 is cut to 2) and 1 gives
  // 12.
  return total - amount + static_cast<int>(progress * static_cast<float>(amount));
}

Routine RewardPanel::ProgressRoutine() {
  co_await Seconds(kSecondsBeforeCount + GetAnimationTime());
  anim->SetTrigger("finish_progress");
  cardGroup->opacity = infoGroup->opacity = 1;
}

void RewardPanel::RewardDidFinish() {
  Opening().StartOpenNextReward();
  GetObject().SetActive(false);
}

void RewardPanel::RewardFadeout() {
  if (!anim) return;
  anim->SetTrigger("finish_progress");
  anim->SetTrigger("out");
}

}  // namespace kv

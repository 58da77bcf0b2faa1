/*
 * Plays the level-up overlay: it fills in the numbers, scrolls the background and bounces the
 * button, and blocks section swiping for as long as it is active. HomeManager activates the object
 * before sending the event with the new level, as the listener is only added in OnEnable.
 * stopAnimBg ends the overlay by deactivating it.
 */
#include "home/level_up_animation.h"

#include "core/events/event_manager.h"
#include "core/events/home_event_manager.h"
#include "core/sections/section_manager.h"
#include "core/user/user.h"
#include "home/keepers/keeper_selector_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr float kScrollPerFrame = 0.01f;

}  // namespace

void LevelUpAnimation::OnEnable() {
  Listen(EventManager::LevelUpAnim, &LevelUpAnimation::OnLevelUpAnim);
  SectionManager::canSwipeSection = false;
}

void LevelUpAnimation::OnDisable() {
  SectionManager::canSwipeSection = true;
}

void LevelUpAnimation::OnStart() {
  Anim = GetObject().Get<Animator>();
  GetSelectedKeeper();
}

void LevelUpAnimation::OnUpdate() {
  // A fixed step for each frame: 60 frames move the background by 0.6.
  if (AnimBgBool) BgImage->tileOffset.y -= kScrollPerFrame;
}

void LevelUpAnimation::GetSelectedKeeper() {
  // Goalkeeper ids start at 1 and the pictures at 0, so id 3 takes index 2. An id beyond the list
  // makes at() throw.
  const Sprite keeper = porteros.at(KeeperSelectorManager::GetSelectedKeeper() - 1);
  portero->sprite = keeper;
  portero2->sprite = keeper;
}

void LevelUpAnimation::OnLevelUpAnim(int newLvl) {
  levelPlayer->SetNumber(newLvl);
  // Relies on User already holding the new value and on a level adding one point: 12 is shown as
  // 11 going to 12.
  currentLevelKeeper->SetNumber(User::keeper.defense - 1);
  nextLevelKeeper->SetNumber(User::keeper.defense);
}

void LevelUpAnimation::continueAnim() {
  AnimButton();
  Anim->SetTrigger("ExitAnimation");
  Anim->SetEnabled(true);
}

void LevelUpAnimation::stopAnimBg() {
  AnimBgBool = false;
  initOffsetImage();
  // This also triggers OnDisable, which allows swiping again.
  GetObject().SetActive(false);
}

void LevelUpAnimation::initOffsetImage() {
  BgImage->tileOffset.y = 0;
}

Routine LevelUpAnimation::Bounce() {
  // Blocks a second press during the bounce, as two routines would share Progress and disturb each
  // other's scale.
  MyButton->interactable = false;
  const Vec3 top = MyButton->GetObject().localScale;
  co_await ScaleButton(top, top - scale);
  co_await ScaleButton(top - scale, top);
  co_await EndOfFrame();
  MyButton->interactable = true;
}

Routine LevelUpAnimation::ScaleButton(Vec3 from, Vec3 to) {
  while (Progress < 1) {
    MyButton->GetObject().localScale = Lerp(from, to, Progress);
    co_await EndOfFrame();
    // Scaled by frame time, so one direction takes about 1 / AnimSpeed seconds: a quarter of a
    // second at speed 4.
    Progress += AnimSpeed * Time::Delta();
  }
  // Progress outlives the call, so without this reset the way back would end at once.
  Progress = 0;
}

void LevelUpAnimation::BoingSound() {
  HomeEventManager::BoingEvent();
}

void LevelUpAnimation::FallSound() {
  HomeEventManager::BoxFallEvent();
}

void LevelUpAnimation::CompleteSound() {
  HomeEventManager::BarCompleteEvent();
}

void LevelUpAnimation::YeahSound() {
  HomeEventManager::YeahEvent();
}

}  // namespace kv

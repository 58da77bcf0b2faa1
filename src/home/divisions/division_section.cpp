/*
 * Turns swipes and arrow steps into slides, and keeps its own division number in step with the one
 * in `dsm`. A step sets `moving`, fires the animator and has `dsm` fill the second page; the clip
 * then calls `settingsAfterMove`, and the routine that this starts clears `moving` as its last
 * act.
 */
#include "home/divisions/division_section.h"

#include "core/events/home_event_manager.h"
#include "core/sections/section_manager.h"
#include "core/sections/swipe_lock.h"
#include "core/user/user.h"
#include "home/divisions/division_section_manager.h"
#include "platform/animation/animator.h"

namespace kv {

void DivisionSection::OnEnable() {
  Listen(HomeEventManager::LeftSwipe, &DivisionSection::MoveRight);
  Listen(HomeEventManager::RightSwipe, &DivisionSection::MoveLeft);
}

void DivisionSection::MoveIn() {
  current_division = User::userDivision;
  // Must come first, because the manager's MoveIn starts a routine on this object.
  dsm->GetObject().SetActive(true);
  dsm->MoveIn();
  MenuSection::MoveIn();
}

void DivisionSection::MoveOut() {
  dsm->MoveOut();
  dsm->GetObject().SetActive(false);
  // A slide that was under way has ended with the manager's routines.
  moving = false;
  MenuSection::MoveOut();
}

void DivisionSection::GoHome() {
  if (anim) anim->SetTrigger("MoveOut");
  CanMoveOut();
}

void DivisionSection::CanMoveOut() {
  sectionManager->DirectGoHome();
}

bool DivisionSection::CanSlide() const {
  return dsm && dsm->IsRunning() && !moving && dsm->canSwipe && !SwipeLock::IsHeld();
}

// Numbers run against rank: from division 4 this goes to 5, and at `min_division`, the lowest, it
// does nothing.
void DivisionSection::MoveLeft() {
  if (!CanSlide() || current_division >= min_division) return;
  moving = true;
  ++current_division;
  anim->SetTrigger("MoveLeft");
  dsm->MoveLeft();
}

void DivisionSection::MoveRight() {
  if (!CanSlide() || current_division <= max_division) return;
  moving = true;
  --current_division;
  anim->SetTrigger("MoveRight");
  dsm->MoveRight();
}

// A clip that ends after MoveOut has cleared `moving` starts nothing.
void DivisionSection::settingsAfterMove() {
  if (moving) dsm->settingsAfterMove();
}

void DivisionSection::setIdle() {
  anim->SetTrigger("Idle");
}

}  // namespace kv

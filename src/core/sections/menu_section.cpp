/*
 * Brings a home screen section into view by moving the holder, its parent object, and switching
 * the section's panel on. Init runs at creation and finds the handles that the moves rely on.
 * SectionManager calls MoveOut on the old section before MoveIn on the new one, and the home and
 * lineup sections add their pop-ups and tutorial steps around those calls.
 */
#include "core/sections/menu_section.h"

#include "core/analytics/analytic_screens_event_manager.h"
#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/sections/section_manager.h"
#include "core/social/facebook_facade.h"
#include "core/user/user.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"

namespace kv {

void MenuSection::Init() {
  sectionManager = Find<SectionManager>();
  holder = GetObject().Parent();
  anim = GetObject().Get<Animator>();
}

void MenuSection::MoveIn() {
  holder->SetLocalPosition(sectionPositionOfHolder);
  SetPanelActive(true);
  if (anim) anim->SetTrigger(moveInTrigger);
}

void MenuSection::MoveOut() {
  SetPanelActive(false);
}

void MenuSection::SetPanelActive(bool active) {
  panel->SetActive(active);
}

void HomeSection::Init() {
  MenuSection::Init();
  // SectionManager starts with home as the current section without going through LoadSection, so
  // the first showing is reported here.
  EventManager::SectionLoadedEvent(*this);
  AnalyticScreensEventManager::HomeEvent();
  CheckIfRegisterNeeded();
}

void HomeSection::MoveIn() {
  divisionStadiumHolder->SetActive(true);
  CheckTutorialLineup();
  MenuSection::MoveIn();
}

void HomeSection::MoveOut() {
  lineupTutorialPopUp->SetActive(false);
  divisionStadiumHolder->SetActive(false);
  MenuSection::MoveOut();
}

void HomeSection::CheckIfRegisterNeeded() {
  // A name or a social id is enough to count as registered.
  if (!User::name.empty() || FacebookFacade::IsSocialId(User::idFB)) return;
  AnalyticScreensEventManager::UserRegisterEvent();
  registerPopUp->SetActive(true);
}

void HomeSection::CheckTutorialLineup() {
  if (!AreaLinks::Call(AreaLinks::lineupTutorialDue)) return;
  lineupTutorialPopUp->SetActive(true);
  // Step ignores swipes while this is false, which keeps the player on the pop-up.
  SectionManager::canSwipeSection = false;
  LogDebug("Disabled swipe");
}

void LineupSection::MoveIn() {
  MenuSection::MoveIn();
  AreaLinks::Call(AreaLinks::startLineupTutorial);
}

}  // namespace kv

/*
 * Passes a widget's taps and button presses on as lineup events, which LineUpManager acts on, and
 * sways the card while it is offered for a swap. An enabled widget hears the taps on other cards
 * too, not just its own.
 */
#include "collection/lineup/lineup_card.h"

#include <cmath>

#include "collection/lineup/line_up_manager.h"
#include "collection/pop_ups/lineup_player_pop_up.h"
#include "core/areas/area_links.h"
#include "core/events/home_event_manager.h"
#include "core/events/line_up_event_manager.h"
#include "platform/base/time.h"

namespace kv {
namespace {

constexpr float kShakeDegrees = 5;

}  // namespace

void LineupCard::OnEnable() {
  Listen(LineUpEventManager::ClickCard, &LineupCard::OnClickCard);
  Listen(LineUpEventManager::StopShaking, &LineupCard::OnStopShaking);
  Listen(LineUpEventManager::DeactivatePanel, &LineupCard::OnStopShaking);
}

void LineupCard::OnUpdate() {
  if (!shake) return;
  // sin(15 * time) swings the card between -5 and 5 degrees; the clock is shared, so shaking cards
  // sway in step.
  GetObject().localRotation = RotationZ(std::sin(3 * speed * Time::Now()) * kShakeDegrees);
}

void LineupCard::ClickCardEvent() {
  cd->isNew = false;
  ShowNewMark();
  LineUpEventManager::ClickCardEvent(GetObject(), GetObject().SiblingIndex());
}

void LineupCard::OnClickCard() {
  if (blocked) return;
  // One shaking widget is enough to stop them all.
  if (shake) LineUpEventManager::StopShakingEvent();
  LineUpManager::instance->HideCardDetails();
}

void LineupCard::OnStopShaking() {
  // Without this the card would stay tilted at its last angle.
  GetObject().localRotation = kNoRotation;
  shake = false;
}

void LineupCard::useButtonEvent() {
  LineUpEventManager::ChangeCardEvent(GetObject(), GetObject().SiblingIndex());
}

void LineupCard::improveButtonEvent() {
  LineUpEventManager::ImproveCardEvent(*this);
}

void LineupCard::ShowInfo() {
  if (AreaLinks::Call(AreaLinks::lineupTutorialInProgress)) return;
  HomeEventManager::PopupEvent();
  LineUpManager& screen = *LineUpManager::instance;
  // The pop-up's ImproveCard and useCard act on this widget, so it is noted before the pop-up
  // opens.
  screen.CardPressed = GetObject();
  screen.playerInfoPopUp->GetObject().SetActive(true);
  screen.popUpBlackBg->SetActive(true);
  screen.playerInfoPopUp->Init(cd);
}

void LineupCard::ShowInfoDivision() {
  HomeEventManager::PopupEvent();
  AreaLinks::Call(AreaLinks::openDivisionPlayerInfo, cd);
}

}  // namespace kv

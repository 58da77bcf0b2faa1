/*
 * Runs the browser's two pages through a slide. SlideTo builds the new stadium on the second page,
 * and LateMove spawns the cards there a frame later. When the clip is over,
 * settingsAfterMoveCoroutine moves the result to the first page, caches the neighbouring stadiums
 * and brings back the arrows, which were hidden for the slide. The two pop-ups share a backdrop
 * and turn `canSwipe` off while they are open.
 */
#include "home/divisions/division_section_manager.h"

#include "collection/pop_ups/pop_up_player_shop.h"
#include "core/analytics/analytic_screens_event_manager.h"
#include "core/areas/area_links.h"
#include "core/events/home_event_manager.h"
#include "core/user/user.h"
#include "home/divisions/division_object_script.h"
#include "home/divisions/division_section.h"
#include "home/divisions/popup_division_script.h"
#include "platform/data/json.h"
#include "platform/scene/scenes.h"

namespace kv {

// Keys are positions in the array, so the data must list the lowest division first. Clearing
// beforehand drops entries that a shorter list would not overwrite.
void DivisionSectionManager::InitDivisionData(const Json& rawData) {
  divCardData.clear();
  divCoinData.clear();
  divCoinMaxData.clear();
  for (int index = 0; index < rawData.Size(); ++index) {
    const Json division = rawData[index];
    CardsByBox& boxes = divCardData[index];
    for (const Json& box : division["boxes"]) {
      boxes.Set(static_cast<BoxType>(box["id"].Int()), box["num_cards"].Int());
    }
    divCoinData[index] = division["coins"].Int();
    divCoinMaxData[index] = division["coinsMax"].Int();
  }
}

void DivisionSectionManager::OnStart() {
  dos = mypanel->Get<DivisionObjectScript>();
  dos2 = mypanel2->Get<DivisionObjectScript>();
  canSwipe = true;
}

Routine DivisionSectionManager::LateMoveIn() {
  // `dos` is set in OnStart, and MoveIn is called right after the object is activated, so this
  // wait gives OnStart time to run.
  co_await NextFrame();
  current_division = User::userDivision;
  dos->createStadium(current_division);
  createExtraStadiums();
  openArrows();
  co_await NextFrame();
  dos->createCards(current_division, false);
}

void DivisionSectionManager::MoveOut() {
  closeArrows();
  // The back key leaves the section from under a pop-up.
  if (popUpPlayerInfoParent->IsActive()) closePopUp();
  canSwipe = true;
}

void DivisionSectionManager::SlideTo(int division) {
  current_division = division;
  dos2->createStadium(division);
  StartRoutine(LateMove());
  closeArrows();
}

Routine DivisionSectionManager::LateMove() {
  HomeEventManager::SwipeEvent();
  co_await NextFrame();
  dos2->createCards(current_division, true);
}

Routine DivisionSectionManager::settingsAfterMoveCoroutine() {
  // Cards spawn one a frame, so the clip may end before the last one is there. Going on earlier
  // would leave the late ones behind.
  co_await Until([this] { return !dos2->inCardRoutine; });
  dos->clearOldValues(false);
  // Stands between the two clearings: the first page is emptied before it receives these cards,
  // and they have left the second page before that is cleared.
  carryCards();
  dos2->clearOldValues(true);
  dos->createStadium(current_division);
  divSection->setIdle();
  co_await NextFrame();
  createExtraStadiums();
  co_await NextFrame();
  openArrows();
  co_await NextFrame();
  // Comes last, so no new slide can start until the neighbours are cached and the arrows are back.
  divSection->moving = false;
}

void DivisionSectionManager::carryCards() {
  // The exchange leaves the list empty for the next slide. Keeping the local placement puts a card
  // at the same spot in the first page as it had in the second.
  for (const auto& card : std::exchange(cardstoCarry, {})) {
    card->SetParent(cardParent, Keep::LocalPlacement);
  }
}

void DivisionSectionManager::setFirstPanelCardPos(int row) {
  dos->setCardsPosition(row);
}

// Division 5 gets 4 and 6 cached, while the best and the lowest division have one neighbour each.
void DivisionSectionManager::createExtraStadiums() {
  cleanUnnecessaryStadiums();
  if (current_division != max_division) dos->CacheStadium(current_division - 1);
  if (current_division != min_division) dos->CacheStadium(current_division + 1);
}

void DivisionSectionManager::cleanUnnecessaryStadiums() {
  const std::string better = DivisionObjectScript::StadiumName(current_division - 1);
  const std::string lower = DivisionObjectScript::StadiumName(current_division + 1);
  // After a step from 5 to 6, the stadiums of 5 and 7 may stay and that of 4 goes.
  for (const auto& stadium : extraStadiumsParent->Children()) {
    if (stadium->name != better && stadium->name != lower) stadium->Destroy();
  }
}

void DivisionSectionManager::openArrows() {
  arrowsParent->Child(0).SetActive(current_division != min_division);
  arrowsParent->Child(1).SetActive(current_division != max_division);
  arrowsParent->SetActive(true);
}

void DivisionSectionManager::openDivisionInfo() {
  canSwipe = false;
  AnalyticScreensEventManager::DivisioninfoEvent();
  popUpDivisionInfo->SetActive(true);
  popUpPlayerInfoParent->SetActive(true);
  StartRoutine(FillDivisionInfo());
}

Routine DivisionSectionManager::FillDivisionInfo() {
  co_await NextFrame();
  // Turns a division into its table key: with 9 as the lowest, division 7 gives 2. `at` throws if
  // the tables hold no such entry.
  const int entry = min_division - current_division;
  popUpDivisionInfo->Get<PopupDivisionScript>()->setPopupData(
      divCardData.at(entry), divCoinData.at(entry), divCoinMaxData.at(entry), current_division);
}

void DivisionSectionManager::openPlayerInfo(const CardRef& cd) {
  canSwipe = false;
  popUpPlayerInfo->Get<PopUpPlayerShop>()->Init(cd);
  popUpPlayerInfo->SetActive(true);
  closeButton->SetActive(true);
  closeButtonChat->SetActive(false);
  popUpPlayerInfoParent->SetActive(true);
}

// The card pop-up is closed if it is open, otherwise the division's.
void DivisionSectionManager::closePopUp() {
  canSwipe = true;
  (popUpPlayerInfo->IsActive() ? popUpPlayerInfo : popUpDivisionInfo)->SetActive(false);
  popUpPlayerInfoParent->SetActive(false);
}

namespace {

// The initialiser registers the loader as a side effect, and the constant itself is not read.
[[maybe_unused]] const bool kDivisionsLinked =
    AreaLinks::Link(AreaLinks::readDivisions, &DivisionSectionManager::InitDivisionData);

}  // namespace

namespace {

// The manager is looked up at each call, not at registration, so one must exist whenever a card is
// opened.
[[maybe_unused]] const bool kPlayerInfoLinked = AreaLinks::Link(
    AreaLinks::openDivisionPlayerInfo,
    [](const CardRef& card) { Find<DivisionSectionManager>()->openPlayerInfo(card); });

}  // namespace

}  // namespace kv

/*
 * Draws one division's page: its stadium, its captions and its cards. createStadium and
 * createCards build the page, and clearOldValues empties it for the next division. Stadiums are
 * parked instead of destroyed between pages, under mainStadium when they are carried over and
 * under extraStadiumsParent when not, and are found again by object name. The cards are spawned by
 * a routine that also passes carried ones to DivisionSectionManager.
 */
#include "home/divisions/division_object_script.h"

#include <array>

#include "collection/lineup/lineup_card.h"
#include "core/cards/collection_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/user.h"
#include "home/divisions/division_section_manager.h"
#include "platform/base/log.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr int kCardsInRow = 4;
// The height of the cards' container, by the index of its last row.
constexpr std::array<float, 5> kContainerY{-50, -25, -15, 0, 25};

constexpr Color kCurrentName = Color::Hex(0xFFD43E);
constexpr Color kLockedName = Color::Hex(0xCECECE);
constexpr Color kPassedName = Color::Hex(0x1DDEFF);
constexpr Color kLockedStars = Color::Hex(0xD53B55);

// Division numbers fall as the player climbs, while starPoints runs upwards: the division just
// above the lowest reads index 0, the next one index 1. The lowest has no entry and costs nothing
// to enter.
int StarsToEnter(int division) {
  return division == kLowestDivision ? 0 : User::starPoints.at(kLowestDivision - 1 - division);
}

}  // namespace

// Both searches for a parked stadium rely on this exact name, such as "Stadium_3(Clone)" for
// division 3; if instances were named differently, each visit would create another one.
std::string DivisionObjectScript::StadiumName(int division) {
  return fmt::format("Stadium_{}(Clone)", division);
}

void DivisionObjectScript::createStadium(int division) {
  stadiumObject = findStadium(division);
  fillDetails(division);
  // The captions are filled in before this check, so a page whose stadium could not be loaded
  // still shows its texts.
  if (!stadiumObject) return;
  stadiumObject->SetParent(stadiumParent, Keep::LocalPlacement);
  stadiumObject->anchoredPosition = {0, 0};
  stadiumObject->SetActive(true);
}

void DivisionObjectScript::fillDetails(int division) {
  const bool current = division == User::userDivision;
  const bool locked = division < User::userDivision;
  stadiumDivision->text = DivisionCaption(division);
  if (current) {
    stadiumDivision->text += " (" + I18NDictionary::Get("info", "division_actual", "Current") + ")";
  }
  actualStadium->SetActive(current);
  lockedStadium->SetActive(locked);
  stadiumStarValue->color = locked ? kLockedStars : kWhite;
  stadiumName->color = locked ? kLockedName : kPassedName;
  if (current) stadiumName->color = kCurrentName;
  stadiumName->text = StadiumTitle(division);
  stadiumStarValue->SetNumber(StarsToEnter(division));
}

Handle<Object> DivisionObjectScript::findStadium(int division) {
  if (const auto handedOver = mainStadium->FindChild(StadiumName(division))) return handedOver;
  return CacheStadium(division);
}

Handle<Object> DivisionObjectScript::CacheStadium(int division) {
  if (const auto cached = extraStadiumsParent->FindChild(StadiumName(division))) return cached;
  const std::string path = StadiumTemplatePath(division);
  LogDebug("{}", path);
  try {
    return Instantiate(LoadTemplate(path), extraStadiumsParent);
  } catch (const std::exception& failure) {
    LogError("{} - {}", path, failure.what());
    return nullptr;
  }
}

void DivisionObjectScript::createCards(int division, bool carried) {
  spawning_ = StartRoutine(SpawnCards(division, carried));
}

Routine DivisionObjectScript::SpawnCards(int division, bool carried) {
  const CardList cards = CollectionManager::instance->GetAllDivisionCards(division);
  const auto browser = Find<DivisionSectionManager>();
  inCardRoutine = true;
  // Index of the last row: 4 cards give 0 and 5 give 1. An empty list gives -1 / 4, which integer
  // division rounds to 0, so the row is not negative.
  const int row = (static_cast<int>(cards.size()) - 1) / kCardsInRow;
  setCardsPosition(row);
  browser->setFirstPanelCardPos(row);
  if (carried) browser->cardstoCarry.clear();
  for (const CardRef& card : cards) {
    Object& widget =
        Instantiate(card->owned ? cardLineupPrefab : cardLineupLockedPrefab, cardParent);
    widget.Get<LineupCard>()->Init(card);
    if (carried) browser->cardstoCarry.emplace_back(widget);
    // One card per frame spreads the cost of a large division. The page can be cleared during any
    // of these waits.
    co_await EndOfFrame();
  }
  inCardRoutine = false;
}

void DivisionObjectScript::setCardsPosition(int row) {
  const std::size_t last = kContainerY.size() - 1;
  // Rows past the end of the table share its last height, so a sixth row is placed like the fifth.
  cardPositioningParent->anchoredPosition.y = kContainerY.at(std::min<std::size_t>(row, last));
  cardPositioningParent->SetActive(true);
}

void DivisionObjectScript::clearOldValues(bool carried) {
  ClearCards();
  const auto stadium = std::exchange(stadiumObject, nullptr);
  if (!stadium) return;
  // A carried stadium stays visible under mainStadium, where findStadium looks first; any other is
  // hidden and waits in the cache.
  stadium->SetParent(carried ? mainStadium : extraStadiumsParent, Keep::LocalPlacement);
  if (!carried) stadium->SetActive(false);
}

void DivisionObjectScript::destroyAll() {
  ClearCards();
  if (stadiumObject) stadiumObject->Destroy();
}

// A page that is left early must not go on spawning the cards of its old division.
void DivisionObjectScript::ClearCards() {
  spawning_.Stop();
  // A stopped routine does not reach its own last line, so the flag has to be reset here.
  inCardRoutine = false;
  cardParent->DestroyChildren();
}

}  // namespace kv

#include "tutorial/lineup_tutorial_manager.h"

#include <utility>

#include "collection/lineup/line_up_manager.h"
#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/sections/section_manager.h"
#include "home/home_manager.h"
#include "platform/base/log.h"
#include "tutorial/home/lineup_sequences.h"
#include "tutorial/tutorial_pointer_hand.h"

namespace kv {

void LineupTutorialManager::OnCreate() {
  instance = this;
  isTutorialInProgress = false;
}

void LineupTutorialManager::OnEnable() {
  Listen(EventManager::SectionUnLoaded, &LineupTutorialManager::OnSectionLeft);
}

void LineupTutorialManager::InitTutorial() {
  const bool isDue = std::exchange(HomeManager::doLineupTutorial, false);
  isTutorialInProgress = isDue && Find<LineUpManager>()->GetNotLinedUpCard();
  SectionManager::canSwipeSection = !isTutorialInProgress;
  if (isTutorialInProgress) StartFirstSequence();
}

void LineupTutorialManager::StartFirstSequence() {
  headerCover->SetActive(true);
  currentSequenceId = 0;
  sequences = sequencesHolder->GetAllInChildren<LineupSequenceBase>(true);
  StartCurrentSequence();
}

void LineupTutorialManager::StartCurrentSequence() {
  LineupSequenceBase& step = *sequences.at(currentSequenceId);
  step.GetObject().SetActive(true);
  step.StartSequence();
}

void LineupTutorialManager::StartNextSequence() {
  StartRoutine(NextSequence());
}

Routine LineupTutorialManager::NextSequence() {
  co_await EndOfFrame();
  sequences.at(currentSequenceId++)->GetObject().SetActive(false);
  if (currentSequenceId < std::ssize(sequences)) {
    StartCurrentSequence();
    co_return;
  }
  LogDebug("No more sequences. Total sequences played: {}", sequences.size());
  Finish();
}

// Left unfinished, it would keep the header covered and the cards blocked.
void LineupTutorialManager::OnSectionLeft() {
  if (!isTutorialInProgress) return;
  StopAllRoutines();
  sequences.at(currentSequenceId)->GetObject().SetActive(false);
  Finish();
}

void LineupTutorialManager::Finish() {
  headerCover->SetActive(false);
  TutorialPointerHand::Stop();
  UnBlockAllCards();
  for (const auto& step : sequences) step->CleanUp();
  SetEnabled(false);
  isTutorialInProgress = false;
  ++currentSequenceId;
  SectionManager::canSwipeSection = true;
  LogDebug("Enabled swipe");
}

void LineupTutorialManager::UnBlockAllCards() {
  Find<LineUpManager>()->SetBlockCards(false);
}

namespace {

[[maybe_unused]] const bool kLineupTutorialLinked = AreaLinks::Link(
    AreaLinks::startLineupTutorial, [] { LineupTutorialManager::instance->InitTutorial(); });

}  // namespace

namespace {

[[maybe_unused]] const bool kTutorialInProgressLinked =
    AreaLinks::Link(AreaLinks::lineupTutorialInProgress,
                    [] { return LineupTutorialManager::isTutorialInProgress; });

}  // namespace

}  // namespace kv

/*
 * Turns match events into scoreboard updates: OnEnable subscribes to them, and OnStart finds the
 * objects that the handlers draw on. RunClock adds a second at a time and writes the clock's
 * labels, while setTimeText sets the same playtime afresh at the end of a turn. The labels follow
 * such a jump only at the clock's next tick.
 */
#include "match_view/hud/score_manager.h"

#include <fmt/core.h>

#include "core/events/game_event_manager.h"
#include "core/translations/i18n.h"
#include "match/game_manager.h"
#include "match_view/match_scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

namespace {

constexpr int kMinute = 60;
constexpr int kMinutesPerDay = 1440;
constexpr int kFullTime = 90 * kMinute;

}  // namespace

void ScoreManager::OnEnable() {
  GoalAnimation::OnEnable();
  Listen(GameEventManager::GameStart, &ScoreManager::startTime);
  Listen(GameEventManager::GameEnd, &ScoreManager::stopTime);
  Listen(GameEventManager::HalfEnd, &ScoreManager::restartBackground);
  Listen(GameEventManager::EndTurn, &ScoreManager::UpdateTurnCounter);
}

void ScoreManager::OnStart() {
  if (scoreBackground) scoreBackgroundImage = scoreBackground->Get<Image>();
  ShowTurnsLeft(maxTurns);
  gm = Find<GameManager>();
}

void ScoreManager::setScore(int score, Handle<Player> owner) {
  ScoreOf(owner)->SetNumber(score);
}

void ScoreManager::startTime() {
  // Only the first GameStart starts a clock. A second RunClock on the same playtime would make it
  // run at double speed.
  if (std::exchange(timeStarted, true)) return;
  countTime = true;
  StartRoutine(RunClock());
}

void ScoreManager::stopTime() {
  playtime = kFullTime;
  countTime = false;
}

void ScoreManager::restartBackground() {
  if (scoreBackgroundImage) scoreBackgroundImage->color = normalColor;
  ShowTurnsLeft(maxTurns);
}

void ScoreManager::UpdateTurnCounter(Player& userPlayer, int turnNumber) {
  if (!gm) return;
  // The event names the side that has just ended its turn. The user's own sets the count and the
  // colour, while either side's sets the clock. The warning colour stays until restartBackground.
  if (IsUserSide(userPlayer)) {
    ShowTurnsLeft(gm->userTurnsLeft);
    if (gm->userTurnsLeft <= 1 && scoreBackgroundImage) scoreBackgroundImage->color = criticalColor;
  }
  setTimeText(turnNumber);
}

void ScoreManager::ShowTurnsLeft(int turns) {
  turnText->SetNumber(turns);
  if (turnCaption) turnCaption->setKey(turns == 1 ? "turn_left" : "turns_left");
}

void ScoreManager::setTimeText(int turnNumber) {
  const bool twoHalves = isTutorial ? Config::tutorialHasSecondHalf : Config::gameHasSecondHalf;
  const int halfEnd = 2 * maxTurns;
  // With maxTurns at 6 and two halves there are 25 steps: turn 5 gives 5 * 5400 / 25 = 1080
  // seconds, or 18:00, turn 12 gives 45:00 and turn 25 gives 89:59. With one half, turn 12 is
  // already 89:59.
  const int steps = (twoHalves ? 2 * halfEnd : halfEnd) + 1;
  if (turnNumber == (twoHalves ? steps : halfEnd)) {
    playtime = kFullTime - 1;
  } else if (turnNumber == halfEnd) {
    playtime = kFullTime / 2;
  } else {
    playtime = turnNumber * kFullTime / steps;
  }
}

Routine ScoreManager::RunClock() {
  do {
    co_await Seconds(1);
    ++playtime;
    minutesText->text = fmt::format("{:02}", playtime / kMinute % kMinutesPerDay);
    secondsText->text = fmt::format("{:02}", playtime % kMinute);
  } while (countTime);
}

}  // namespace kv

/*
 * Fills the club box pop-up from one JSON reply: first a row for each member, then the counters,
 * the bar and the rewards, and last what depends on the status. ShowStatus has to follow
 * ShowProgress, because it overwrites some of the labels written there and copies others. A
 * routine started by Init goes on rewriting the timer label once a second from timerSeconds.
 */
#include "clubs/pop_ups/clan_box_pop_up.h"

#include <fmt/core.h>

#include "clubs/time_texts.h"
#include "platform/base/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

// Dims the box while the status is Waiting; in the other named states it is drawn in kWhite.
constexpr Color kRestingTint = Color::Hex(0x808080);

}  // namespace

ClanBoxMemberData::ClanBoxMemberData(const Json& node)
    : userName(node["name"].Text()),
      goals(node["goals"].RequiredInt()),
      isCaptain(node["is_captain"].Bool()),
      position(node["position"].RequiredInt()),
      userID(node["userID"].RequiredInt()) {}

void ClanBoxPopUpElement::Init(const Data& member) {
  ShowMember(member.userName, member.position, member.userID);
  rank->text = RankText(member.isCaptain);
  goals->SetNumber(member.goals);
}

void ClanBoxPopUp::Init(const Json& node) {
  // A member that cannot be read makes this throw before the totals below have changed.
  BuildRows(node["members"]);
  currentGoals = node["current_goals"].Int();
  neededGoals = node["needed_goals"].Int();
  currentLevel = node["current_level"].Int();
  maxLevel = node["max_level"].Int();
  timerSeconds = node["timer"].Int();
  clubTotalGoals = node["club_total_goals"].Int();
  status = ClanBoxStatus{node["status"].RequiredInt()};
  ShowProgress(node);
  ShowStatus();
  // A second Init leaves the running routine alone: it reads timerSeconds afresh on each pass, so
  // it picks up the new value without a restart.
  if (!timerUpdater.IsRunning()) timerUpdater = StartRoutine(UpdateTimer());
}

void ClanBoxPopUp::ShowProgress(const Json& node) {
  totalGoals->text = fmt::format("Club total goals: {}", clubTotalGoals);
  barGoals->text = fmt::format("{}/{}", currentGoals, neededGoals);
  boxLevel->text = fmt::format("{}/{}", currentLevel, maxLevel);
  // Guards the division; with no goals needed the bar keeps its former width. Otherwise 30 goals
  // out of 120 scale it to 0.25.
  if (neededGoals > 0) {
    goalBar->localScale.x = static_cast<float>(currentGoals) / static_cast<float>(neededGoals);
  }
  nextCoins->text = node["next_coins"].Text();
  nextCards->text = node["next_cards"].Text();
  currentCoins->text = node["current_coins"].Text();
  currentCards->text = node["current_cards"].Text();
}

void ClanBoxPopUp::ShowStatus() {
  switch (status) {
    case ClanBoxStatus::InProgress:
      nextRewardLabel->text = "Next reward";
      nextRewardHolder->SetActive(true);
      totalGoals->text = fmt::format("Total Goals: {}", clubTotalGoals);
      break;
    case ClanBoxStatus::CanOpen:
      nextRewardLabel->text = "Your reward";
      timer->text = " - ";
      break;
    case ClanBoxStatus::Waiting:
      nextRewardLabel->text.clear();
      nextRewardHolder->SetActive(false);
      totalGoals->text = "WAITING FOR THE NEXT SEASON";
      break;
    default:
      // A number outside the enum leaves the widgets below as they were, with the texts from
      // ShowProgress.
      return;
  }
  barHolder->SetActive(status != ClanBoxStatus::CanOpen);
  openButton->SetActive(status == ClanBoxStatus::CanOpen);
  lastSeasonLabel->GetObject().SetActive(status == ClanBoxStatus::Waiting);
  boxImage->color = status == ClanBoxStatus::Waiting ? kRestingTint : kWhite;
  if (status == ClanBoxStatus::InProgress) return;
  // When no further reward is being played for, the next labels repeat the current ones, which
  // ShowProgress must have filled by now.
  nextCoins->text = currentCoins->text;
  nextCards->text = currentCards->text;
}

Routine ClanBoxPopUp::UpdateTimer() {
  while (true) {
    timer->text = TranslatedTimeOfDay(Time::Utc() - timerSeconds);
    co_await Seconds(1);
  }
}

}  // namespace kv

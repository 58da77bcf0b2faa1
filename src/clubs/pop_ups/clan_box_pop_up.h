// The club box: a goal counter that the members fill together, and its rewards.
#pragma once

#include "clubs/pop_ups/ranked_row.h"
#include "clubs/row_list.h"

namespace kv {

// Init casts the reply's status number straight to this type, so the values have to stay equal to
// the numbers in the JSON.
enum class ClanBoxStatus { InProgress = 1, CanOpen = 2, Waiting = 3 };

struct ClanBoxMemberData {
  explicit ClanBoxMemberData(const Json& node);

  std::string userName;
  int goals = 0;
  bool isCaptain = false;
  int position = 0;
  int userID = 0;
};

class ClanBoxPopUpElement : public RankedRow {
public:
  using Data = ClanBoxMemberData;

  Handle<Label> rank, goals;

  void Init(const Data& member);
};

class ClanBoxPopUp : public RowList<ClanBoxPopUpElement> {
public:
  Handle<Label> totalGoals, barGoals, timer, boxLevel;
  Handle<Label> nextCoins, nextCards, currentCoins, currentCards;
  Handle<Label> lastSeasonLabel, nextRewardLabel;
  Handle<Object> barHolder, goalBar, openButton, currentRewardHolder, nextRewardHolder;
  Handle<Image> boxImage;

  int currentGoals = 0;
  // Divides currentGoals to give the width of the bar.
  int neededGoals = 0;
  int currentLevel = 0;
  int maxLevel = 0;
  // ShowProgress and ShowStatus both write it to totalGoals, with different wording; Waiting puts
  // a notice in its place.
  int clubTotalGoals = 0;
  int timerSeconds = 0;
  // Starts as 0, which is none of the three named states, until Init reads one.
  ClanBoxStatus status{};
  // Lets a repeated Init see that the timer already runs, so that no second loop is started.
  RoutineHandle timerUpdater;

  void Init(const Json& node);
  void OpenCurrentReward() { currentRewardHolder->SetActive(true); }
  void CloseCurrentReward() { currentRewardHolder->SetActive(false); }

private:
  void ShowProgress(const Json& node);
  void ShowStatus();
  Routine UpdateTimer();
};

}  // namespace kv

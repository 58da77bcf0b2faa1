// The club event: its rules, its ranking with the prizes, and the time that is left.
#pragma once

#include "clubs/pop_ups/ranked_row.h"
#include "clubs/row_list.h"
#include "platform/render/picture.h"

namespace kv {

struct ClanEventMemberData {
  explicit ClanEventMemberData(const Json& node);

  std::string userName;
  int goals = 0;
  int position = 0;
  int userID = 0;
  int coinsPrize = 0;
  std::string clubName;
};

class ClanEventPopUpElement : public RankedRow {
public:
  using Data = ClanEventMemberData;

  Handle<Label> clubName, goals, prizeText;
  Handle<Object> prizeHolder;

  void Init(const Data& member);
};

class ClanEventPopUp : public RowList<ClanEventPopUpElement> {
public:
  Handle<Label> titleText, timer, rulesText, rewardAmountText, yourPositionText, scoreText;
  Handle<Image> eventImage;
  RoutineHandle timerUpdater;

  // It comes back with the club screen when that was left while it was open.
  void OnEnable() override { RestartTimer(); }

  void Init(const Json& node);

private:
  void SetImage(const Sprite& picture);
  void RestartTimer();
  Routine UpdateTimer();
};

}  // namespace kv

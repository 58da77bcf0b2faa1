// The screen that shows the rank reached in a season that has ended, and the box that it earned.
#pragma once

#include "core/boxes/box_data.h"
#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;

class SeasonEndRewardManager : public Component {
public:
  static inline Handle<SeasonEndRewardManager> instance;

  Handle<Label> userName;
  Handle<Label> clubName;
  Handle<Label> rankName;
  Handle<Label> starsAmountText;
  Handle<Image> rewardImage;
  Handle<Image> rankImage;
  Handle<Object> bg;
  Handle<Object> holder;

  int myRank = 0;
  int idSeason = 0;
  BoxType rewardBoxType{};
  int rankingPosition = 0;

  void OnCreate() override { instance = this; }

  // Does nothing when the header's "seasonReward" is absent.
  void Init(const Json& dataRaw);
  void SetRewardImage();
  // The screen stays until the backend has handed the box over.
  void OpenReward();
  void Close() { SetShown(false); }

private:
  void SetShown(bool shown);
};

}  // namespace kv

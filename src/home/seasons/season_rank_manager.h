// The pop-up with the season's ranks and their prizes. It also keeps the ranks' badges.
#pragma once

#include <string>
#include <vector>

#include "core/boxes/box_data.h"
#include "platform/render/picture.h"
#include "platform/scene/scenes.h"

namespace kv {

class Image;
class Label;

struct SeasonRankData {
  SeasonRankData() = default;
  // Throws ParseError at a missing number.
  explicit SeasonRankData(const Json& tier);

  int stars = 0;  // That it takes.
  std::string rankName;
  int rankNumber = 0;
  bool isMine = false;
  BoxData box_data;
};

class SeasonRankElement : public Component {
public:
  Handle<Label> rankName;
  Handle<Label> rankStars;
  Handle<Image> rankImage;
  Handle<Image> boxImage;
  Handle<Image> bgCell;

  SeasonRankData data;

  void Init(const SeasonRankData& tier);
  void OpenBoxPopUp();
};

class SeasonRankManager : public Component {
public:
  static inline Handle<SeasonRankManager> instance;

  Handle<Object> membersHolder;
  Template elementPrefab;  // Carries a SeasonRankElement.
  Handle<Object> holder;
  Handle<Object> darkBg;
  Handle<Label> timer;
  Handle<Label> yourPositionText;
  Handle<Image> yourRewardImage;
  Handle<Image> yourRankImage;
  std::vector<Sprite> rankImages;  // By rank number; 0 is no rank.
  Sprite userCellImage;

  // What a rank's box holds.
  Handle<Object> popUpBoxHolder;
  Handle<Object> darkBgBox;
  Handle<Image> popUpBoxImage;
  Handle<Label> popUpBoxDivision;
  Handle<Label> popUpBoxCashAmount;
  Handle<Label> popUpBoxCardsAmount;
  Handle<Label> popUpBoxAmountEpicCards;
  Handle<Label> popUpBoxAmountRareCards;
  Handle<Label> popUpBoxAmountLegendaryCards;

  std::vector<Handle<SeasonRankElement>> elementList;
  std::vector<SeasonRankData> membersData;
  int yourRank = 0;

  void OnCreate() override { instance = this; }

  // From a reply's "Ranking" object.
  void Init(const Json& rawData);
  void Open() { SetShown(true); }
  void ClosePopUp() { SetShown(false); }

  void LoadPopUpBox(const BoxData& box, Sprite picture, int rankNumber);
  void OpenMyBoxRewardPopUp();
  void ClosePopUpBox() { SetBoxShown(false); }

  // None for a number without a badge.
  Sprite GetSpriteByRank(int rank) const;
  BoxType GetMyBoxType() const;
  int GetMyRank() const;

private:
  void ClearList();
  void CreateElement(const SeasonRankData& data);
  void SetMyRewardImage();
  void SetYourRankName();
  Handle<SeasonRankElement> RowOf(int rankNumber) const;
  void SetShown(bool shown);
  void SetBoxShown(bool shown);

  RoutineHandle timerUpdater;
};

}  // namespace kv

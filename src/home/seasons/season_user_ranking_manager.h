// The pop-up with the season's leaderboard, and its rows.
#pragma once

#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/scenes.h"

namespace kv {

class Image;
class Json;
class Label;

struct SeasonUserRankingData {
  SeasonUserRankingData() = default;
  // Throws ParseError at a missing number.
  explicit SeasonUserRankingData(const Json& row);

  int stars = 0;
  std::string userName;
  int position = 0;
  int id = 0;
};

class SeasonUserRankingElement : public Component {
public:
  Handle<Label> userName;
  Handle<Label> userStars;
  Handle<Label> userPosition;
  Handle<Image> bgCell;
  Handle<Image> rankBg;

  SeasonUserRankingData data;

  void Init(const SeasonUserRankingData& row);

private:
  void SetBackgroundImages();
};

class SeasonUserRankingManager : public Component {
public:
  static inline Handle<SeasonUserRankingManager> instance;

  Handle<Object> membersHolder;
  Template elementPrefab;  // Carries a SeasonUserRankingElement.
  Handle<Label> timer;
  Handle<Label> yourPositionText;
  Handle<Label> scoreText;
  Sprite userCellImage;
  Sprite firstBg;
  Sprite secondBg;
  Sprite thirdBg;
  Handle<Object> holder;
  Handle<Object> darkBg;

  std::vector<Handle<SeasonUserRankingElement>> elementList;
  std::vector<SeasonUserRankingData> membersData;

  void OnCreate() override { instance = this; }

  void GetDataAndOpen();
  void Open();
  // Fills and shows it from a reply's "Ranking" object, and fills the ranks' pop-up too.
  void Init(const Json& rawData);
  void ClosePopUp();

private:
  void ClearList();
  void CreateElement(const SeasonUserRankingData& data);
  void SetShown(bool shown);

  RoutineHandle timerUpdater;
};

}  // namespace kv

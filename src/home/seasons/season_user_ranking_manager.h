// The pop-up with the season's leaderboard.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace kv {

class Json;
class Label;

struct SeasonUserRankingData {
  // Throws ParseError at a missing number.
  explicit SeasonUserRankingData(const Json& row);

  int stars = 0;
  std::string userName;
  int position = 0;
  int id = 0;
};

class SeasonUserRankingManager : public Component {
public:
  static inline Handle<SeasonUserRankingManager> instance;

  Handle<Label> yourPositionText;
  Handle<Label> scoreText;
  Handle<Object> holder;
  Handle<Object> darkBg;

  std::vector<SeasonUserRankingData> membersData;

  void OnCreate() override { instance = this; }

  // Fills and shows it from a reply's "Ranking" object.
  void Init(const Json& rawData);
};

}  // namespace kv

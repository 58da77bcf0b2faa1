#include "home/seasons/season_user_ranking_manager.h"

#include "platform/data/json.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace kv {

SeasonUserRankingData::SeasonUserRankingData(const Json& row)
    : stars(row["stars"].RequiredInt()),
      userName(row["nombre"].Text()),
      position(row["position"].RequiredInt()),
      id(row["id"].RequiredInt()) {}

void SeasonUserRankingManager::Init(const Json& rawData) {
  membersData.clear();
  for (const Json& row : rawData["ranking"]) membersData.emplace_back(row);
  yourPositionText->text = rawData["info"]["user_position"].Text();
  scoreText->text = rawData["info"]["user_stars"].Text();
  holder->SetActive(true);
  darkBg->SetActive(true);
}

}  // namespace kv

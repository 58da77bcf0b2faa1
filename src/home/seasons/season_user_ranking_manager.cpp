/*
 * Fills the season's leaderboard and shows it. GetDataAndOpen asks the services for the season's
 * data, and a ranking that comes in through readSeasonRanking goes to Init, which rebuilds the
 * rows, restarts the countdown and shows the pop-up. The same reply then fills the pop-up of the
 * ranks.
 */
#include "home/seasons/season_user_ranking_manager.h"

#include "core/areas/area_links.h"
#include "core/services/services.h"
#include "core/user/user.h"
#include "home/seasons/season_countdown.h"
#include "home/seasons/season_rank_manager.h"
#include "integrations/analytics/google_analytics_kvq.h"
#include "platform/data/json.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

SeasonUserRankingData::SeasonUserRankingData(const Json& row)
    : stars(row["stars"].RequiredInt()),
      userName(row["nombre"].Text()),
      position(row["position"].RequiredInt()),
      id(row["id"].RequiredInt()) {}

void SeasonUserRankingElement::Init(const SeasonUserRankingData& row) {
  data = row;
  userName->text = data.userName;
  userStars->SetNumber(data.stars);
  userPosition->SetNumber(data.position);
  // The user's own row is recognised by id, as names need not be unique.
  if (data.id == User::id) bgCell->sprite = SeasonUserRankingManager::instance->userCellImage;
  SetBackgroundImages();
}

// Positions from 4 on keep the prefab's picture. Rows are made anew for each list, so no earlier
// medal picture has to be taken off.
void SeasonUserRankingElement::SetBackgroundImages() {
  const auto ranking = SeasonUserRankingManager::instance;
  if (data.position == 1) rankBg->sprite = ranking->firstBg;
  if (data.position == 2) rankBg->sprite = ranking->secondBg;
  if (data.position == 3) rankBg->sprite = ranking->thirdBg;
}

void SeasonUserRankingManager::GetDataAndOpen() {
  // Shows nothing by itself; the pop-up appears when Init receives a ranking.
  Find<Services>()->GetSeasonData();
}

void SeasonUserRankingManager::Open() {
  SetShown(true);
  GoogleAnalyticsKVQ::SeasonButtonClick();
}

void SeasonUserRankingManager::Init(const Json& rawData) {
  ClearList();
  for (const Json& row : rawData["ranking"]) membersData.emplace_back(row);
  for (const SeasonUserRankingData& row : membersData) CreateElement(row);
  // Position and stars are taken as text because they are only displayed, not compared.
  yourPositionText->text = rawData["info"]["user_position"].Text();
  scoreText->text = rawData["info"]["user_stars"].Text();
  // Stops the countdown of an earlier Init, which would otherwise go on writing to the same label.
  timerUpdater.Stop();
  timerUpdater = StartRoutine(RunSeasonCountdown(timer));
  SetShown(true);
  // Reads "ranges" and "max_range" from the same object. It fills the ranks' pop-up without
  // opening it.
  SeasonRankManager::instance->Init(rawData);
}

void SeasonUserRankingManager::ClosePopUp() {
  ClearList();
  SetShown(false);
}

void SeasonUserRankingManager::ClearList() {
  for (const auto& row : elementList) row->GetObject().Destroy();
  elementList.clear();
  membersData.clear();
}

void SeasonUserRankingManager::CreateElement(const SeasonUserRankingData& data) {
  const auto row = Instantiate(elementPrefab, membersHolder).Get<SeasonUserRankingElement>();
  row->Init(data);
  elementList.push_back(row);
}

void SeasonUserRankingManager::SetShown(bool shown) {
  holder->SetActive(shown);
  darkBg->SetActive(shown);
}

namespace {

[[maybe_unused]] const bool kRankingLinked =
    AreaLinks::Link(AreaLinks::readSeasonRanking, [](const Json& ranking) {
      // A ranking that arrives while there is no manager is dropped.
      if (const Handle<SeasonUserRankingManager> manager = SeasonUserRankingManager::instance) {
        manager->Init(ranking);
      }
    });

}  // namespace

}  // namespace kv

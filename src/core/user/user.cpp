/*
 * Keeps the user's record in step with the backend and with the home screen's animations. Init and
 * UpdateHeaderData overwrite the fields with the server's values, whose experience is a total;
 * SplitExperience then walks Config::levelPoints to turn it into a level and the points inside it,
 * so that table has to be filled first. The Add methods work on the split values and send an event
 * after the change. A level-up found on either path sets shouldLvlUp, which AddExperience turns
 * into the announcement.
 */
#include "core/user/user.h"

#include <optional>

#include "core/ads/ads_config.h"
#include "core/analytics/analytic_others_event_manager.h"
#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/user/config.h"
#include "platform/base/time.h"
#include "platform/data/json.h"

namespace kv {
namespace {

struct LevelProgress {
  int level = 1;
  int experience = 0;            // Inside the level.
  std::optional<int> threshold;  // None past the end of the table.
};

// Takes off entry after entry until the rest is smaller than the next one. With entries 10, 20 and
// 30, a total of 35 gives level 3 with 5 points of 30, and exactly 10 gives level 2 with 0. A
// total of 60 runs off the table: level 4, no threshold.
LevelProgress WalkLevels(int totalExperience) {
  LevelProgress progress{.experience = totalExperience};
  for (const int points : Config::levelPoints.Values()) {
    if (progress.experience < points) {
      progress.threshold = points;
      break;
    }
    progress.experience -= points;
    ++progress.level;
  }
  return progress;
}

std::optional<int> PointsToLeave(int level) {
  if (level < 1 || level > Config::levelPoints.Size()) return std::nullopt;
  return Config::levelPoints.Values()[level - 1];
}

void ShowRewards(const Json& header) {
  AreaLinks::Call(AreaLinks::showHeaderRewards, header);
}

void AddToHeader(int& counter, int amount) {
  counter += amount;
  EventManager::UserInfoUpdatedEvent();
}

}  // namespace

void User::Init(const Json& data) {
  AdsConfig::Init(data["ads_capping"]);
  ReadSeason(data["season"]);
  id = data["id"].RequiredInt();
  name = data["nombre"].Text();
  coins = data["coins"].RequiredInt();
  cash = data["cash"].RequiredInt();
  experience = data["experience"].RequiredInt();
  goals = data["goals"].RequiredInt();
  stars = data["stars"].RequiredInt();
  userDivision = data["level_arena"].Int();
  nextStarLevel = data["next_arena_stars"].Int();
  idFB = data["id_fb"].Text();
  // Must come before ForUser, which reads userLevel. CalculateLvl would not do here: the climb
  // from the initial level 0 would count as a level-up.
  SplitExperience();
  starPoints = Config::starPoints.Values();
  keeper = KeeperData::ForUser();
}

void User::UpdateHeaderData(const Json& data) {
  if (!data) return;
  ++refreshCount;
  const int previousDivision = userDivision;
  ReadSeason(data["season"]);
  coins = data["coins"].RequiredInt();
  stars = data["stars"].RequiredInt();
  cash = data["cash"].RequiredInt();
  experience = data["experience"].RequiredInt();
  userDivision = data["level_arena"].RequiredInt();
  nextStarLevel = data["next_arena_stars"].Int();
  name = data["name"].Text();
  CalculateLvl();
  AnnounceDivisionChange(previousDivision);
  ShowRewards(data);
}

void User::ReadSeason(const Json& season) {
  divisionTimerStartedAt = Time::RealNow();
  divisionTimer = season["timer"].RequiredInt();
  myRank = season["userRank"].RequiredInt();
  nextStarRank = season["next_rank_stars"].Int();
}

// A lower number is a higher division, so 5 to 4 is a promotion. Runs after CalculateLvl, so the
// events carry the new level.
void User::AnnounceDivisionChange(int previousDivision) {
  if (userDivision < previousDivision) {
    AnalyticOthersEventManager::DivisionUpEvent(userDivision, userLevel);
    EventManager::DivisionUpEvent(userLevel);
  } else if (userDivision > previousDivision) {
    AnalyticOthersEventManager::DivisionDownEvent(userDivision, userLevel);
    EventManager::DivisionDownEvent(userLevel);
  }
}

void User::CalculateLvl() {
  const int previousLevel = userLevel;
  SplitExperience();
  if (userLevel > previousLevel) shouldLvlUp = true;
}

// Replaces the total in experience with the remainder, so it may run just once for each total
// read; a second run would split the remainder again.
void User::SplitExperience() {
  const LevelProgress progress = WalkLevels(experience);
  userLevel = progress.level;
  experience = progress.experience;
  // Past the last entry there is nothing to complete: 0 is what the header shows as the top.
  nextLevelExp = progress.threshold.value_or(0);
}

int User::GetRivalLevelFromExp(int exp) {
  return WalkLevels(exp).level;
}

void User::AddCoins(int amount) {
  AddToHeader(coins, amount);
}

void User::AddCash(int amount) {
  AddToHeader(cash, amount);
}

void User::AddStar(int amount) {
  AddToHeader(stars, amount);
}

void User::AddBall(int amount) {
  goals += amount;
  EventManager::GoalBoxUpdatedEvent(amount);
}

void User::AddExperience(int amount) {
  experience += amount;
  // The top level has no entry in the table, and nothing above it to carry into.
  if (PointsToLeave(userLevel) && experience >= nextLevelExp) CarryExperience();
  // The flag may also be left over from CalculateLvl, so a level-up can be announced here without
  // a carry.
  if (shouldLvlUp) LevelUp();
  EventManager::UserInfoUpdatedEvent();
}

void User::CarryExperience() {
  // Needs the old nextLevelExp, so it precedes the lookup: 95 of 100 plus 10 leaves 5 in the next
  // level.
  experience -= nextLevelExp;
  ++userLevel;
  nextLevelExp = PointsToLeave(userLevel).value_or(0);
  shouldLvlUp = true;
}

void User::LevelUp() {
  ++keeper.defense;
  shouldLvlUp = false;
  EventManager::LevelUpEvent(userLevel);
  AnalyticOthersEventManager::UserLevelUpEvent(userDivision, userLevel);
}

}  // namespace kv

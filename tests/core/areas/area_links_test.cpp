/*
 * Guards the places where one area of the game reaches another through a table instead of a direct
 * call. It checks that the function entries of AreaLinks are set and that each part of the
 * start-up reply has a reader. Nothing is called through these links here, so the tests show that
 * they exist and not that they work.
 */
#include "core/areas/area_links.h"

#include <gmock/gmock.h>

#include "core/start_up/start_up_readers.h"

namespace kv {
namespace {

// Each entry is filled in from the file of what it calls, which only a whole game links in; an
// entry left empty would quietly do nothing in the game.
TEST(AreaLinks, TheWholeGameFillsInEveryEntry) {
  // This list is kept by hand: an entry added to AreaLinks is not checked until it is added here
  // too. The name stands beside each result, because a bare false would not tell which entry is
  // empty. The comparisons are made when the test runs, so they see what was filled in before
  // that.
  const std::vector<std::pair<std::string, bool>> entries = {
      {"readSkill", AreaLinks::readSkill != nullptr},
      {"setSkillHolder", AreaLinks::setSkillHolder != nullptr},
      {"skillEffects", AreaLinks::skillEffects != nullptr},
      {"rivalLevel", AreaLinks::rivalLevel != nullptr},
      {"cancelOpponentSearch", AreaLinks::cancelOpponentSearch != nullptr},
      {"startRealtime", AreaLinks::startRealtime != nullptr},
      {"selectedKeeper", AreaLinks::selectedKeeper != nullptr},
      {"readDivisions", AreaLinks::readDivisions != nullptr},
      {"showHeaderRewards", AreaLinks::showHeaderRewards != nullptr},
      {"readSeasonRanking", AreaLinks::readSeasonRanking != nullptr},
      {"socialAccountLinked", AreaLinks::socialAccountLinked != nullptr},
      {"lineupTutorialDue", AreaLinks::lineupTutorialDue != nullptr},
      {"startLineupTutorial", AreaLinks::startLineupTutorial != nullptr},
      {"clubMessageCount", AreaLinks::clubMessageCount != nullptr},
      {"abandonFriendlyMatch", AreaLinks::abandonFriendlyMatch != nullptr},
      {"forgetClub", AreaLinks::forgetClub != nullptr},
      {"rewardedVideoPaysCash", AreaLinks::rewardedVideoPaysCash != nullptr},
      {"closeRewardedVideos", AreaLinks::closeRewardedVideos != nullptr},
      {"reduceBoxTimeWithVideo", AreaLinks::reduceBoxTimeWithVideo != nullptr},
      {"refreshShopWithVideo", AreaLinks::refreshShopWithVideo != nullptr},
      {"doubleMatchRewardWithVideo", AreaLinks::doubleMatchRewardWithVideo != nullptr},
      {"boxWaitsForUnlock", AreaLinks::boxWaitsForUnlock != nullptr},
      {"boxesReady", AreaLinks::boxesReady != nullptr},
      {"buildBoxes", AreaLinks::buildBoxes != nullptr},
      {"boxById", AreaLinks::boxById != nullptr},
      {"setShopData", AreaLinks::setShopData != nullptr},
      {"deleteClubMatch", AreaLinks::deleteClubMatch != nullptr},
      {"forgetFriendlyMatch", AreaLinks::forgetFriendlyMatch != nullptr},
      {"privateMatchOwnerId", AreaLinks::privateMatchOwnerId != nullptr},
      {"createPrivateGame", AreaLinks::createPrivateGame != nullptr},
      {"joinPrivateGame", AreaLinks::joinPrivateGame != nullptr},
      {"goToBuyCash", AreaLinks::goToBuyCash != nullptr},
      {"openDivisionPlayerInfo", AreaLinks::openDivisionPlayerInfo != nullptr},
      {"closeSeasonReward", AreaLinks::closeSeasonReward != nullptr},
      {"lineupTutorialInProgress", AreaLinks::lineupTutorialInProgress != nullptr},
  };
  // An expectation does not stop the loop, so one run names all the empty entries.
  for (const auto& [name, filled] : entries) EXPECT_TRUE(filled) << name;
}

// Count serves as the end of the range and not as a part. The loop needs the parts to be numbered
// from 0 without gaps and Count to stay last; a part added before it is then checked without a
// change here. A failure prints the number of the part.
TEST(StartUpReaders, EveryPartOfTheReplyHasAReader) {
  for (int part = 0; part < static_cast<int>(StartUpPart::Count); ++part) {
    EXPECT_GT(StartUpReaders::ReaderCount(static_cast<StartUpPart>(part)), 0) << part;
  }
}

}  // namespace
}  // namespace kv

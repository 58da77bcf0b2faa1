/*
 * Plays whole matches with random, sensible or wild input and checks the rules of the game as they
 * go. ExpectASoundMatch is the shared check: the drivers' matches take it as a callback, and the
 * wild match calls it after each touch. SoakFactor sets how many matches are played and SoakSeed
 * shifts the random choices, so longer runs reach other games with the same code. Further tests
 * cover the balance against the computer, the video that doubles the cash, and screenshots of a
 * prepared board.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/cards/collection_manager.h"
#include "core/events/game_event_manager.h"
#include "core/user/user.h"
#include "match/replay/game_recorder.h"
#include "support/event_recorder.h"
#include "support/replay_steps.h"
#include "support/soak.h"
#include "support/stand_in_steps.h"

namespace kv {
namespace {

using enum Side;

void ExpectASoundRow(Side side) {
  const TokenRow row = MatchDriver::Row(side);
  std::set<int> cards;
  for (const auto& token : row) {
    // The insertion reports false for an id already in the set, so a card that stands twice in a
    // row fails here.
    EXPECT_TRUE(cards.insert(token->data->id).second);
    EXPECT_LE(token->data->defense, token->maxDefense);
    // The cell keeps its own count, which places the figures, so it must agree with the row.
    EXPECT_EQ(token->cellContained->numCards, row.size());
  }
  EXPECT_LE(row.size(), 4);
}

void ExpectASoundMatch() {
  const GameManager& gm = MatchDriver::Gm();
  EXPECT_GE(gm.userPlayer->currentMana, 0);
  EXPECT_LE(gm.userPlayer->currentMana, gm.userPlayer->maxMana);
  EXPECT_LE(gm.userPlayer->maxMana, 5);
  ExpectASoundRow(Side::User);
  ExpectASoundRow(Rival);
  for (const auto& keeper : {gm.userKeeper, gm.remoteKeeper}) {
    // A beaten keeper must already be restored when a check runs, so zero is a fault even right
    // after a goal.
    EXPECT_GT(keeper->hp, 0);
    EXPECT_LE(keeper->hp, keeper->maxHp);
  }
  // The checks run between touches, when nothing may still be selected or dragged.
  EXPECT_FALSE(BoardManager::tokenIsSelected);
  EXPECT_FALSE(HandManager::isDraggingCard);
}

// So that the matches meet every skill of the catalogue, not only those of beginners.
void DealRandomCards(CardMap& lineup, CardList catalogue, int count) {
  lineup.Clear();
  // Cards are keyed by id, so a card drawn twice does not add to the size and another is drawn.
  // The catalogue must hold at least count different cards, or the loop would not end.
  while (lineup.Size() < count) {
    const CardRef card = Random::Pick(catalogue);
    lineup.Set(card->id, card);
  }
}

struct Setting {
  const char* name;
  bool hasHalfTime;
  bool usesWholeCatalogue;
};

class WholeMatch : public testing::TestWithParam<Setting> {};

TEST_P(WholeMatch, OfRandomLegalTouchesKeepsTheRulesAndStoresOneResult) {
  const Setting setting = GetParam();
  GameDriver game(1 + SoakSeed());
  game.GetBackend().OverrideConfig("config_game_second_half", setting.hasHalfTime);
  game.ArriveHome();
  CollectionManager& store = *CollectionManager::instance;
  for (int played = 1; played <= SoakFactor(); ++played) {
    SCOPED_TRACE(played);
    // Each match gets its own seed: a long run plays different matches, and a failing one can be
    // played again.
    MatchDriver match(game, SoakSeed() + played);
    // Made anew for each match, so it counts to 1, whereas the network's counts below grow with
    // the matches played.
    EventRecorder results(GameEventManager::StoreMatchResultDidCallBack);
    if (setting.usesWholeCatalogue) {
      DealRandomCards(store.lineupCards, store.GetAllPlayers(), 8);
      DealRandomCards(store.lineupMagicCards, store.GetAllMagicCards(), 4);
    }
    match.Search();
    match.WaitForMulligan();
    // The rival's cards are dealt once the match has been set up, as the search brings a rival
    // lineup of its own. The recorder then stores them, so that the replay starts from the cards
    // really played.
    if (setting.usesWholeCatalogue) {
      DealRandomCards(store.rivalLineupCards, store.GetAllPlayers(), 8);
      DealRandomCards(store.rivalLineupMagicCards, store.GetAllMagicCards(), 4);
      GameRecorder::instance->StoreRivalLineup();
    }
    match.PlayToTheEnd(ExpectASoundMatch);

    GameManager& gm = match.Gm();
    // Two halves take twice the 14 turns and one more, 29.
    EXPECT_EQ(gm.turnNumber, setting.hasHalfTime ? 29 : 14);
    // Makes sure that figures were really played, since a match of nothing but passes would keep
    // all the rules.
    EXPECT_GT(gm.nextTokenId, 4);
    EXPECT_EQ(results.Count(), 1);
    EXPECT_EQ(game.Network().Count("Matches/storeMatchResult"), played);
    // Each half is started with a request of its own, so two matches with half time make four.
    EXPECT_EQ(game.Network().Count("Matches/startMatch"), played * (setting.hasHalfTime ? 2 : 1));
    const Form stored = game.Network().Last("Matches/storeMatchResult").form;
    EXPECT_EQ(stored.Find("userScore"), std::to_string(gm.userPlayer->score));
    EXPECT_EQ(stored.Find("rivalID"), "-1");
    if (setting.hasHalfTime) {  // Which no replay has.
      gm.LoadHome();
      game.WaitForScene("Home");
    } else {
      ExpectFaithfulReplay(game);
    }
  }
}

// The prefix is empty, so a test's name ends in just the setting's name. GoogleTest needs these
// names to be unique and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(, WholeMatch,
                         testing::Values(Setting{"Beginner", false, false},
                                         Setting{"AnyCards", false, true},
                                         Setting{"HalfTime", true, true}),
                         [](const auto& setting) { return setting.param.name; });

TEST(Balance, ASensibleBeginnerUsuallyBeatsTheComputerAndSeesAFewGoals) {
  GameDriver game;
  const int user = game.CreateUser();
  game.ArriveHome();
  MatchDriver match(game);
  const int matches = 24 + SoakFactor();
  int wins = 0;
  int goals = 0;
  for (int played = 0; played < matches; ++played) {
    game.GetBackend().SetBalances(user, {.stars = 0});  // Never promoted.
    match.Search();
    match.PlayToTheEnd(ExpectASoundMatch, Style::Sensible);
    GameManager& gm = match.Gm();
    // The comparison adds 1 for a win and 0 otherwise, so a draw counts against the user.
    wins += gm.userPlayer->score > gm.remotePlayer->score;
    goals += gm.userPlayer->score + gm.remotePlayer->score;
    game.Run(3);
    game.Tap("GoHome/Button");
    game.WaitForScene("Home");
  }
  // Doubling the wins avoids an integer division that would drop the half: of 25 matches, 13 must
  // be won, as 2 * 12 = 24 is not more than 25.
  EXPECT_GT(2 * wins, matches);
  // Goals of both sides together, between 2 and 7 a match on average: 50 to 175 in 25 matches.
  EXPECT_GE(goals, 2 * matches);
  EXPECT_LE(goals, 7 * matches);
}

// The grass, the cards and the figures.
std::vector<Vec2> PlacesWorthTouching() {
  const GameManager& gm = MatchDriver::Gm();
  std::vector<Vec2> places{MatchDriver::OpenPitch(), MatchDriver::At(*gm.remoteKeeper),
                           MatchDriver::At(*gm.userKeeper)};
  for (const auto& card : gm.handManager->AllCards()) places.push_back(MatchDriver::At(*card));
  for (const auto& token : gm.board->AllTokens()) {
    if (!token->finalDrag) places.push_back(MatchDriver::At(*token));
  }
  return places;
}

// Hasty drags from anywhere to anywhere, in either side's turn, some of them across a turn's end.
void TouchWildly(GameDriver& game) {
  // Gathered once, before the press, so a later leg may well lead to where a card or figure no
  // longer is.
  const std::vector<Vec2> places = PlacesWorthTouching();
  game.Press(Random::Pick(places));
  for (int legs = Random::Range(0, 3); legs > 0; --legs) {
    game.MoveTo(Random::Pick(places), Random::Range(1, 4));
  }
  // Now and then the turn ends while the finger is down, which is how a drag comes to span two
  // turns.
  if (Random::Range(0, 80) == 0) MatchDriver::Gm().EndTurn();
  game.Release();
  // It may be no frame at all, so the next touch can come before the game has reacted to this one.
  game.Frames(Random::Range(0, 4));
}

TEST(WildMatch, NeverBreaksTheRulesOrGetsStuck) {
  GameDriver game(1 + SoakSeed());
  game.GetBackend().OverrideConfig("config_game_second_half", 1);
  game.ArriveHome();
  CollectionManager& store = *CollectionManager::instance;
  MatchDriver match(game, 1 + SoakSeed());
  for (int played = 1; played <= SoakFactor(); ++played) {
    SCOPED_TRACE(played);
    DealRandomCards(store.lineupCards, store.GetAllPlayers(), 8);
    DealRandomCards(store.lineupMagicCards, store.GetAllMagicCards(), 4);
    match.Search();
    match.KeepHand();
    // A match that gets stuck would loop forever. The limit turns that into a failure.
    constexpr int kMostTouches = 20'000;
    for (int touches = 0; !match.Gm().gameEnded; ++touches) {
      ASSERT_LT(touches, kMostTouches);
      TouchWildly(game);
      ExpectASoundMatch();
      // The checks above only note a failure and go on, so this stops the test at the first touch
      // that broke a rule.
      ASSERT_FALSE(HasFailure());
    }
    // Figures may still be moving at the final touch, and their places are compared only once they
    // have come to rest.
    match.Settle();
    EXPECT_EQ(game.Network().Count("Matches/storeMatchResult"), played);
    for (const auto& token : match.Board().AllTokens()) {
      // The layouts are indexed from 0, so a row of three figures uses number 2.
      const auto& places =
          token->cellContained->getCorrectCasePositions(token->cellContained->numCards - 1);
      const auto isHere = [&](Vec3 place) {
        // A small tolerance, as movement ends near its place and not at the exact same numbers.
        return glm::distance(place, token->Position()) < 0.1f;
      };
      EXPECT_TRUE(std::ranges::any_of(places, isHere));
      EXPECT_FALSE(token->isBigger);
    }
    match.Gm().LoadHome();
    game.WaitForScene("Home");
  }
}

// Wins a match by the rival's surrender and taps the offer to double the cash, so each test begins
// with the video already open.
class MatchVideo : public testing::Test {
protected:
  void SetUp() override {
    user = game.CreateUser();
    match.SetUpTable();
    match.LetAMatchsTimePass();
    match.Gm().RivalSurrendered();
    game.Run(3);
    reward = game.Network().Last("Matches/storeMatchResult").reply["Matches"]["rewardCash"].Int();
    // Read before the tap on the offer, this is the balance without any doubling.
    cashAfterMatch = game.GetBackend().BalancesOf(user).cash;
    game.Tap("DoubleReward");
  }
  // A reward of 40 would show as x80.
  bool ShowsDoubledCash() const { return game.Shows(fmt::format("x{}", 2 * reward)); }

  // Declared before the match driver, which is built on it and so must also be destroyed first.
  GameDriver game;
  MatchDriver match{game};
  int user = 0;
  int reward = 0;
  int cashAfterMatch = 0;
};

TEST_F(MatchVideo, WatchedToItsEndDoublesTheCash) {
  EXPECT_FALSE(ShowsDoubledCash());
  FinishVideo(game);
  game.Run(1);
  EXPECT_TRUE(ShowsDoubledCash());
  // The match has paid the reward once already, so doubling adds it only one more time. The kv::
  // is needed because the enumerator User of Side hides the class here.
  EXPECT_EQ(kv::User::cash, cashAfterMatch + reward);
}

TEST_F(MatchVideo, SkippedChangesNothing) {
  // The button is gone as soon as the video has been asked for, so a skipped one cannot be tried
  // again.
  EXPECT_FALSE(FindObject("DoubleReward"));
  SkipVideo(game);
  game.Run(1);
  EXPECT_FALSE(ShowsDoubledCash());
  EXPECT_EQ(game.GetBackend().BalancesOf(user).cash, cashAfterMatch);
}

// Finds the first player whose skill has this target, passing over cards without a skill before
// the target is read. The catalogue must hold such a player.
CardRef FirstPlayerWith(TargetType target) {
  const CardList players = CollectionManager::instance->GetAllPlayers();
  return *std::ranges::find_if(players,
                               [&](auto& c) { return c->skill && c->skill->target == target; });
}

TEST(MatchScreens, ShowTheBoardInPlay) {
  GameDriver game;
  MatchDriver match(game);
  match.SetUpTable();
  GameManager& gm = match.Gm();
  // Enough turns on both sides that the six passed below do not end the match.
  gm.maxTurns = gm.userTurnsLeft = gm.remoteTurnsLeft = 7;
  for (int turn = 0; turn < 6; ++turn) {
    match.PassTurn();
    game.Run(4);
  }
  // Removes what was played during those turns, so that the screenshots show only the figures
  // placed here.
  match.ClearTable();
  match.Place(Rival, 4, 3, R"({"sk_freeze":1})");
  match.Place(Rival, 5, 4, R"({"sk_damage":3,"sk_silence":1})");
  PlayerToken& guard = match.Place(Rival, 3, 6, R"({"sk_taunt":1})");
  match.Place(Side::User, 2, 3, R"({"sk_defense":9,"sk_attack_overtime":1,"sk_doublestrike":1})");
  PlayerToken& striker = match.Place(Side::User, 5, 5, R"({"sk_attack":2})");
  Card& aimer = match.Give(FirstPlayerWith(TargetType::Enemy));
  Card& newcomer = match.Give(MakePlayerCard(2, 2));
  match.Hand().DrawCard();
  match.Play(newcomer);
  match.Hand().DrawCard();
  game.Run(3);
  game.Screenshot("match");

  match.Hold(striker, match.At(guard));
  game.Run(1);
  game.Screenshot("match_aiming");
  // Moving back to the grass before letting go keeps the held attack from being carried out.
  game.MoveTo(match.OpenPitch());
  game.Release();

  CardMagic& magic = *match.Hand().magicCards.front();
  match.Hold(magic, match.At(guard));
  game.Run(0.5f);
  game.Screenshot("match_casting");
  // Let go over its own place, the card goes back to the hand uncast.
  game.MoveTo(Stage::ScreenPosition(*magic.cardParent));
  game.Release();
  match.Settle();

  game.Press(match.At(aimer));
  game.Run(1);
  game.Screenshot("card_enlarged");
  game.Release();
  match.Settle();

  match.Play(aimer);
  // The next press picks a target only while a skill waits for one. Otherwise it would do
  // something else and the screenshot would show the wrong thing.
  ASSERT_TRUE(BoardManager::tokenSkillToSelect);
  game.Press(match.At(*match.Row(Rival).front()));
  game.Run(1);
  game.Screenshot("match_skill_target");
  game.Release();

  // Comes last, as the window is not set back to its first size.
  for (const auto& [name, pixels] :
       {std::pair("match_tablet", Vec2(1024, 768)), std::pair("match_wide", Vec2(2400, 1080))}) {
    game.ResizeWindow(pixels);
    match.Settle();
    game.Screenshot(name);
  }
}

}  // namespace
}  // namespace kv

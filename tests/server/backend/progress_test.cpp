/*
 * Plays matches, edits collections and lets seasons end against a backend whose clock, balances
 * and holdings the tests set directly. The suites share one fixture under different names. A test
 * usually puts a user into a known state, moves the clock, sends a request and compares the reply
 * with the stored state. Matches follow a fixed order: a start, enough elapsed time, then one
 * result, with the tutorial's first result as the exception. Tests that need ordinary matches
 * therefore use that exception up before they begin.
 */
#include "server/backend/backend_fixture.h"
#include "server/backend/rules/matches.h"

namespace kv::server {
namespace {

using BackendMatches = BackendFixture;
using BackendCollection = BackendFixture;
using BackendSeasons = BackendFixture;

// These are the values that go out in the "result" field, so they can't be renumbered at will.
constexpr int kWin = 1;
constexpr int kDraw = 0;
constexpr int kLoss = -1;

// Builds the form of a lineup request: ids in the order of play, each followed by a comma, the
// last one too. The default magics let a test vary the players alone.
Fields Lineup(const std::string& players, const std::string& magic = "101,102,103,104,") {
  return {{"lineupCards", players}, {"lineupMagic", magic}};
}

TEST_F(BackendMatches, StarsAndDivisionsFollowTheResults) {
  struct Case {
    int stars, result, gained, division;
  };
  // Each row gives stars before, result, change and division after. A win adds 30 stars, so 60
  // becomes 90 and division 8. A loss takes 30 from 240, which drops the user from division 7 to
  // 8, but takes nothing from 0 or from 90.
  for (const Case& test : {Case{0, kLoss, 0, 9},
                           {60, kWin, 30, 8},
                           {90, kLoss, 0, 8},
                           {240, kDraw, 0, 7},
                           {240, kLoss, -30, 8},
                           {1790, kWin, 30, 1}}) {
    SCOPED_TRACE(test.stars);
    // This sets the cash to its default as well, so the balance after the match is just the
    // reward.
    backend->SetBalances(ann.id, {.stars = test.stars});
    Reply match = Play(ann, test.result);

    EXPECT_EQ(match["rewardStars"], test.gained);
    EXPECT_EQ(match["rewardCash"] > 0, test.result == kWin);
    EXPECT_EQ(match["rewardIDBox"] > 0, test.result == kWin);
    EXPECT_EQ(match["userHeader"]["level_arena"], test.division);
    // Division 1 has no next one to reach, and its header carries this fixed number in place of a
    // threshold.
    EXPECT_EQ(match["userHeader"]["next_arena_stars"] == 9999999, test.division == 1);
    const Balances expected{.cash = match["rewardCash"], .stars = test.stars + test.gained};
    EXPECT_EQ(BalancesIn(match["userHeader"]), expected);
    EXPECT_EQ(backend->BalancesOf(ann.id), expected);
  }
}

TEST_F(BackendMatches, AResultIsCreditedOncePerMatch) {
  const Fields win{{"result", "1"}, {"userScore", "2"}, {"rivalScore", "3"}, {"rivalID", "-1"}};
  Reply first = Succeeds(ann, "Matches/storeMatchResult", win);
  EXPECT_EQ(first["Matches"]["userBoxes"]["goal_box_info"]["counter"], 2);
  EXPECT_EQ(first["Matches"]["userBoxes"]["match_box"][0]["status"], 1);
  // A client that repeats its request gets the first reply again, unchanged, and no second reward.
  EXPECT_EQ(Succeeds(ann, "Matches/storeMatchResult", win), first);

  // Only a newly started match makes the same fields a new result. Its 30 stars come on top of the
  // first 30, which makes 60.
  Succeeds(ann, "Matches/initializeMatch", {{"rivalID", "-1"}});
  now += kMatchSeconds;
  EXPECT_EQ(Succeeds(ann, "Matches/storeMatchResult", win)["Matches"]["userHeader"]["stars"], 60);
}

// The game plays the match, but no real match ends a few seconds after it started, nor gives a
// second result.
TEST_F(BackendMatches, AResultNeedsAMatchThatCouldHaveBeenPlayedSinceItStarted) {
  Play(ann, kLoss);  // The tutorial's result, which needs no start.
  const TestUser bob = Register("Bob");
  const TestUser cy = Register("Cy");
  backend->SetBalances(ann.id, {.stars = 300});
  constexpr int kNone = -1;
  // Two quick players online: the versus screen and one mulligan, with the margin.
  constexpr int kOnlineSeconds = 7;
  // Differs from kNone but is negative too, so the checks for >= 0 below pass over both and this
  // case is handled before the match starts.
  constexpr int kLeftInTheSearch = -2;
  struct Case {
    const char* what;
    int result;
    int seconds;  // From the start of the match to its result.
    // The time between the relay's meeting and the start of the match. With kNone no new meeting
    // is noted, but one from an earlier case may still be on record.
    int metSecondsBefore;
    int rivalId;
    bool credited;
    int rivalLeftAfter = kNone;    // Seconds after the start; kLeftInTheSearch for before it.
    bool computerPlaysOn = true;   // For the rival who leaves.
    int rivalGaveUpAfter = kNone;  // Seconds after the start.
  };
  // The order of the cases matters, as they share one backend and a clock that only moves on. "The
  // same meeting a second time" needs the credited online win just before it, which has used up
  // the meeting with bob. A new case that notes no meeting must be placed with that in mind.
  for (const Case& test : {
           Case{"a win at once", kWin, 0, kNone, -1, false},
           {"a win long before the last turn", kWin, 15, kNone, -1, false},
           {"a draw long before the last turn", kDraw, 15, kNone, -1, false},
           {"a loss before the mulligan", kLoss, 2, kNone, -1, false},
           {"a loss in the first mulligan", kLoss, 6, kNone, -1, true},
           {"a win after the last turn", kWin, kMatchSeconds, kNone, -1, true},
           {"an online win at once", kWin, 0, 3, bob.id, false},
           {"an online win in the first mulligan", kWin, kOnlineSeconds - 1, 3, bob.id, false},
           {"a rival's surrender in the first mulligan", kWin, 4, 3, bob.id, true, kNone, true, 4},
           {"a surrender in the versus screen", kWin, kOnlineSeconds - 1, 3, bob.id, false, kNone,
            true, 1},
           {"an online win after two quick players' last turn", kWin, kOnlineSeconds, 3, bob.id,
            true},
           {"the same meeting a second time", kWin, kOnlineSeconds, kNone, bob.id, false},
           {"an online draw after the last turn", kDraw, kOnlineSeconds, 3, bob.id, true},
           {"a rival who left, whom the computer replaced", kWin, 6, 3, -1, false, 1},
           {"a rival who left, named by no id", kWin, 4, 3, -1, true, 4, false},
           {"a rival who left, named by id", kWin, 5, 3, bob.id, true, 5, false},
           {"a rival who left in the versus screen", kWin, kOnlineSeconds - 1, 3, bob.id, false, 1,
            false},
           {"a rival who left in the search", kWin, kOnlineSeconds, 3, bob.id, false,
            kLeftInTheSearch, false},
           {"a rival whom the relay never seated", kWin, kOnlineSeconds, 3, cy.id, false},
           {"a meeting from an earlier match", kWin, kOnlineSeconds, 600, bob.id, false},
       }) {
    SCOPED_TRACE(test.what);
    // Set anew for each case, because an override lasts until the next one.
    backend->OverrideConfig("config_use_bot_if_disconnected_during_match", test.computerPlaysOn);
    if (test.metSecondsBefore != kNone) {
      backend->NoteMeeting(ann.id, bob.id);
      if (test.rivalLeftAfter == kLeftInTheSearch) backend->NoteRivalLeft(ann.id, bob.id);
      now += test.metSecondsBefore;
    }
    Succeeds(ann, "Matches/initializeMatch", {{"rivalID", Field(test.rivalId)}});
    const Fields result{{"result", Field(test.result)},
                        {"userScore", "2"},
                        {"rivalScore", "1"},
                        {"rivalID", Field(test.rivalId)}};
    int elapsed = 0;
    // Takes seconds since the start of the match and moves the clock by what is still missing.
    // With a rival leaving after 1 second and a result after 6, the clock moves by 1 and then by
    // 5. Calls must come in rising order of time, or the clock would run backwards.
    const auto later = [&](int seconds) {
      now += seconds - elapsed;
      elapsed = seconds;
    };
    // The relay tells only of the rival of the user's last meeting.
    if (test.rivalLeftAfter >= 0) {
      later(test.rivalLeftAfter);
      backend->NoteRivalLeft(ann.id, cy.id);
      backend->NoteRivalLeft(ann.id, bob.id);
    }
    if (test.rivalGaveUpAfter >= 0) {
      later(test.rivalGaveUpAfter);
      backend->NoteRivalGaveUp(ann.id, cy.id);
      backend->NoteRivalGaveUp(ann.id, bob.id);
    }
    later(test.seconds);
    // A refused result leaves its match open, and the next case replaces it with a start of its
    // own.
    if (!test.credited) {
      Fails(kRefused, ann, "Matches/storeMatchResult", result);
      continue;
    }
    // Read just before the result, since stars add up from case to case and no fixed total would
    // hold.
    const int stars = backend->BalancesOf(ann.id).stars;
    const Reply reply = Succeeds(ann, "Matches/storeMatchResult", result)["Matches"];
    EXPECT_EQ(reply["userHeader"]["stars"], stars + reply["rewardStars"].get<int>());
    EXPECT_EQ(reply["rewardStars"] > 0, test.result == kWin);
    // Sending a credited result again must give back the same reply, for online matches as for
    // those against the computer.
    EXPECT_EQ(Succeeds(ann, "Matches/storeMatchResult", result)["Matches"], reply);
  }
}

// Of two rivals, only the one who stayed wins by the other's leaving.
TEST_F(BackendMatches, AMeetingVouchesForOneSideOnly) {
  const TestUser bob = Register("Bob");
  // Uses up the tutorial result of both users, so that the results below are held to the meeting
  // and the clock.
  Play(ann, kLoss);
  Play(bob, kLoss);
  backend->OverrideConfig("config_use_bot_if_disconnected_during_match", 0);
  // The meeting is always noted with ann first, so both rounds together show that the order of its
  // two ids doesn't decide who may win.
  for (const bool annFirst : {true, false}) {
    SCOPED_TRACE(annFirst);
    const auto& [first, second] = annFirst ? std::pair{ann, bob} : std::pair{bob, ann};
    backend->NoteMeeting(ann.id, bob.id);
    Succeeds(ann, "Matches/initializeMatch", {{"rivalID", Field(bob.id)}});
    Succeeds(bob, "Matches/initializeMatch", {{"rivalID", Field(ann.id)}});
    // Too short for an online match played to its end, which takes 7 seconds. Only the rival's
    // leaving can vouch for a win now.
    now += 4;
    backend->NoteRivalLeft(first.id, second.id);
    // The win brings no goals of its own. Ann wins the first round and loses the second, and her
    // goal counter must still be at 0 before that loss for the check of 2 to hold.
    const auto win = [](const TestUser& rival) {
      return Fields{
          {"result", "1"}, {"userScore", "0"}, {"rivalScore", "2"}, {"rivalID", Field(rival.id)}};
    };
    EXPECT_EQ(Succeeds(first, "Matches/storeMatchResult", win(second))["Matches"]["rewardStars"],
              30);
    Fails(kRefused, second, "Matches/storeMatchResult", win(first));
    // The meeting still vouches for the loss of the one who left, as an online match.
    now += 3;
    const Fields loss{
        {"result", "-1"}, {"userScore", "2"}, {"rivalScore", "1"}, {"rivalID", Field(first.id)}};
    const Reply lost = Succeeds(second, "Matches/storeMatchResult", loss)["Matches"];
    // The goals of this loss are counted, unlike those of a loss that comes too early.
    EXPECT_EQ(lost["userBoxes"]["goal_box_info"]["counter"], 2);
    now += kMatchSeconds;
  }
}

// The game says that a match has started after each mulligan, the second one after half time.
TEST_F(BackendMatches, TheClockRunsFromTheVersusScreenThroughEveryMulligan) {
  Play(ann, kLoss);
  Succeeds(ann, "Matches/initializeMatch", {{"rivalID", "-1"}});
  // The halves are rounded down, and the extra second after the loop makes up for it: 101 seconds
  // would give 50 + 50 + 1. If startMatch set the clock back, only that one second would count and
  // the win would be refused.
  for (int mulligan = 0; mulligan < 2; ++mulligan) {
    now += kMatchSeconds / 2;
    Succeeds(ann, "Matches/startMatch");
  }
  ++now;
  const Fields win{{"result", "1"}, {"userScore", "1"}, {"rivalScore", "0"}, {"rivalID", "-1"}};
  EXPECT_EQ(Succeeds(ann, "Matches/storeMatchResult", win)["Matches"]["rewardStars"], 30);
}

// The game reads its settings leniently: half time only at 1, the computer taking over a left rival
// only when the setting is there and positive, and its own number of turns for one that is not.
TEST_F(BackendMatches, TheLengthsFollowTheSettingsAsTheGameReadsThem) {
  const int whole = ShortestMatchSeconds(content);
  const int online = ShortestOnlineMatchSeconds(content);
  // The rows below for 0 turns and for a removed setting expect unchanged lengths. That holds only
  // while the installed content has the same 7 turns that the game falls back on, so a change of
  // the content has to stop the test here.
  ASSERT_EQ(content.settings.at("config_max_turns"), 7);
  struct Case {
    const char* key;
    std::optional<int> value;  // None removes it.
    // Whether the setting leaves both lengths as the installed content has them. The online length
    // has one exception, at 8 turns.
    bool sameLengths;
  };
  for (const Case& test : {Case{"config_game_second_half", 2, true},
                           {"config_game_second_half", 1, false},
                           {"config_game_second_half", std::nullopt, true},
                           {"config_max_turns", 0, true},
                           {"config_max_turns", std::nullopt, true},
                           {"config_max_turns", 8, false}}) {
    SCOPED_TRACE(fmt::format("{} {}", test.key, test.value.value_or(-99)));
    // A fresh copy for each case keeps one change from reaching the next.
    Content changed = content;
    if (test.value) changed.settings[test.key] = *test.value;
    if (!test.value) changed.settings.erase(test.key);
    EXPECT_EQ(ShortestMatchSeconds(changed) == whole, test.sameLengths);
    // An eighth turn lengthens the whole match but not the shortest online one, while a second
    // half lengthens both.
    EXPECT_EQ(ShortestOnlineMatchSeconds(changed) == online, test.sameLengths || test.value == 8);
  }

  // Without the setting the game ends a match as a walk-over when the rival leaves.
  for (const bool present : {true, false}) {
    SCOPED_TRACE(present);
    Content changed = content;
    if (!present) changed.settings.erase("config_use_bot_if_disconnected_during_match");
    Random random(1);
    World world{changed, random, 1'000};
    Account user;
    StartMatch(user, world, true);
    // The earliest moment at which a match may end before its last turn. The rival leaves at that
    // same moment, so the missing setting alone decides whether the win counts.
    world.now += ShortestEarlyEndSeconds();
    const MatchReport walkOver{
        .result = GameResult::Win, .goals = 1, .online = true, .rivalLeftAt = world.now};
    if (present) {
      EXPECT_ANY_THROW(SettleMatch(user, world, walkOver));
    } else {
      EXPECT_EQ(SettleMatch(user, world, walkOver), 1);
    }
  }
}

TEST_F(BackendMatches, AnEarlyLossCountsNoGoals) {
  Play(ann, kLoss);
  const Fields loss{{"result", "-1"}, {"userScore", "4"}, {"rivalScore", "5"}, {"rivalID", "-1"}};
  Succeeds(ann, "Matches/initializeMatch", {{"rivalID", "-1"}});
  // Long enough for a loss to be accepted, but far from a whole match, so the 4 goals it claims
  // are left out. The full match after it adds its own 4 to a counter still at 0.
  now += 10;
  Reply early = Succeeds(ann, "Matches/storeMatchResult", loss)["Matches"];
  EXPECT_EQ(early["userBoxes"]["goal_box_info"]["counter"], 0);
  EXPECT_EQ(Play(ann, kLoss, 4)["userBoxes"]["goal_box_info"]["counter"], 4);
}

TEST_F(BackendMatches, BoxesRunOutWithTheSlotsAndCashWithTheDay) {
  const Division& top = content.DivisionById(kTopDivision);
  backend->SetBalances(ann.id, {.stars = top.stars});
  // Two more wins than fit whole into the day's cash. With 1000 a day and 300 a win that is 3 + 2
  // = 5 wins: the fourth can pay only the last 100 and the fifth pays nothing.
  for (int wins = 1; wins <= top.dailyCash / top.cashForAWin + 2; ++wins) {
    // The id is that of the slot filled, 1 to 4 in turn, and 0 when no slot is free.
    EXPECT_EQ(Play(ann, kWin)["rewardIDBox"], wins <= 4 ? wins : 0);
  }
  EXPECT_EQ(backend->BalancesOf(ann.id).cash, top.dailyCash);
  // A day later a win pays in full again.
  now += kDay;
  EXPECT_EQ(Play(ann, kWin)["rewardCash"], top.cashForAWin);
}

TEST_F(BackendMatches, ARivalUserComesWithExactlyTheCardsItsOwnGameHolds) {
  TestUser bob = Register("Bob");
  // Card 20 has to be held before the lineup that names it is stored, because a lineup with a card
  // not held is refused.
  backend->SetHolding(bob.id, 20, {.level = 3});
  backend->SetBalances(bob.id, {.experience = 77});
  Succeeds(bob, "Coleccion/storeLineups", Lineup("20,8,7,6,5,4,3,2,", "104,103,102,101,"));
  Reply own = StartUp(bob);
  Reply seen = Succeeds(ann, "Matches/initializeMatch", {{"rivalID", Field(bob.id)}})["Matches"];

  EXPECT_EQ(seen["rivalName"], "Bob");
  EXPECT_EQ(seen["rivalExp"], 77);
  EXPECT_EQ(seen["rivalCards"][0]["id"], 20);
  // The start-up lists the lineup first and in its stored order, so its first eight cards, and
  // first four magics, are what a rival must see, levels included.
  EXPECT_EQ(seen["rivalCards"], Reply(own["cards"].begin(), own["cards"].begin() + 8));
  EXPECT_EQ(seen["rivalMagicCards"],
            Reply(own["magic_cards"].begin(), own["magic_cards"].begin() + 4));
  Fails(kRefused, ann, "Matches/initializeMatch", {{"rivalID", "999"}});
}

TEST_F(BackendMatches, TheComputerFieldsAFullLineupOfTheUsersDivisionAndStrength) {
  for (const Division& division : content.divisions) {
    // Alternating by id lets both strengths occur, and the holdings are written again in each
    // round so that no level carries over.
    const bool atTopLevels = division.id % 2 == 0;
    backend->SetBalances(ann.id, {.stars = division.stars});
    for (const int id : content.cards.starterLineup) {
      backend->SetHolding(ann.id, id, {atTopLevels ? content.cards.At(id).TopLevel() : 1});
    }
    Reply rival = Succeeds(ann, "Matches/initializeMatch", {{"rivalID", "-1"}})["Matches"];

    EXPECT_EQ(rival["rivalCards"][0]["mana"], 1);
    for (const auto& [kind, size] : {std::pair{"rivalCards", 8}, {"rivalMagicCards", 4}}) {
      std::set<int> ids;
      for (const Reply& card : rival[kind]) {
        ids.insert(card.at("id").get<int>());
        // Divisions count down to 1 at the top, so a card is open to a user when its unlock level
        // is the same number or a higher one. In division 5 that allows 5 and up.
        EXPECT_GE(card.at("unlock_level"), division.id);
        EXPECT_EQ(card.at("level"), atTopLevels ? content.cards.At(card.at("id")).TopLevel() : 1);
      }
      EXPECT_EQ(rival[kind].size(), size);
      // The set drops repeats, so its size matches only if the cards are distinct.
      EXPECT_EQ(ids.size(), size);
    }
  }
}

TEST_F(BackendCollection, ALineupIsEightAndFourDistinctOwnedCards) {
  // In turn: seven players, a repeated 7, a 9 that isn't held yet, an id 99, a player and a magic
  // swapped between the lists, and three magics. Holding card 9 is all it takes to make it
  // acceptable below.
  for (const Fields& lineup :
       {Lineup("1,2,3,4,5,6,7,"), Lineup("1,2,3,4,5,6,7,7,"), Lineup("1,2,3,4,5,6,7,9,"),
        Lineup("1,2,3,4,5,6,7,99,"), Lineup("1,2,3,4,5,6,7,101,", "8,102,103,104,"),
        Lineup("1,2,3,4,5,6,7,8,", "101,102,103,")}) {
    Fails(kRefused, ann, "Coleccion/storeLineups", lineup);
  }
  backend->SetHolding(ann.id, 9, {});
  Succeeds(ann, "Coleccion/storeLineups", Lineup("9,2,3,4,5,6,7,8,"));
  EXPECT_EQ(backend->LineupOf(ann.id), (std::vector{9, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104}));
}

TEST_F(BackendCollection, AnUpgradeTakesWhatTheCardSaidAndGivesItsPreview) {
  const Fields card{{"cardID", "102"}, {"cardType", "2"}};
  Reply levels = Succeeds(ann, "Coleccion/getCardInfo", card)["Coleccion"]["cardInfo"];
  ASSERT_EQ(levels.size(), 10);
  // The list starts at level 1, so index 8 is level 9, the last one with an upgrade ahead of it.
  // Its prices and preview are what the upgrade must keep to.
  Reply before = levels[8];
  const int copies = before["upgradeCardsReq"];
  const int cash = before["upgradeCost"];

  // One copy short, then one unit of cash short: each must be enough to refuse.
  for (const auto& [copiesHeld, cashHeld] : {std::pair{copies - 1, cash}, {copies, cash - 1}}) {
    backend->SetHolding(ann.id, 102, {9, copiesHeld});
    backend->SetBalances(ann.id, {.cash = cashHeld});
    Fails(kRefused, ann, "Coleccion/upgradeCard", card);
  }
  // Three times the price leaves twice the price, so the check sees exactly what was taken. It
  // also shows that the two refusals in between took nothing.
  backend->SetHolding(ann.id, 102, {9, 3 * copies});
  backend->SetBalances(ann.id, {.cash = 3 * cash});
  Fails(kRefused, ann, "Coleccion/upgradeCard", {{"cardID", "102"}, {"cardType", "1"}});
  Fails(kRefused, ann, "Coleccion/upgradeCard", {{"cardID", "105"}, {"cardType", "2"}});
  Reply after = Succeeds(ann, "Coleccion/upgradeCard", card)["Coleccion"];

  EXPECT_EQ(backend->HoldingOf(ann.id, 102), (Holding{10, 2 * copies}));
  EXPECT_EQ(BalancesIn(after["userHeader"]),
            (Balances{.cash = 2 * cash, .experience = before["upgradeExp"]}));
  EXPECT_EQ(after["card"]["skills"], before["next_level"]["skills"]);
  // At level 10 there is no next level: the cost is -1 and the preview an empty object. The last
  // request is therefore refused although copies and cash would cover the price again.
  EXPECT_EQ(after["card"]["upgradeCost"], -1);
  EXPECT_EQ(after["card"]["next_level"], Reply::object());
  Fails(kRefused, ann, "Coleccion/upgradeCard", card);
}

TEST_F(BackendSeasons, TheLeaderboardListsNamedUsersByStars) {
  const TestUser nameless = Register("");
  // The highest stars of all, yet without a name this user gets no row and takes no position.
  backend->SetBalances(nameless.id, {.stars = 900});
  backend->SetBalances(Register("Bob").id, {.stars = 500});
  backend->SetBalances(Register("Cy").id, {.stars = 420});
  backend->SetBalances(ann.id, {.stars = 420});
  Reply ranking = Succeeds(ann, "Ranking/getRanking")["Ranking"];

  std::string rows;
  for (const Reply& row : ranking["ranking"]) rows += Field(row["position"]) + Field(row["nombre"]);
  // Ann and Cy are level at 420 stars and still get positions of their own, with Ann ahead.
  EXPECT_EQ(rows, "1Bob2Ann3Cy");
  EXPECT_EQ(ranking["info"], (Reply{{"user_position", 2}, {"user_stars", 420}, {"max_range", 2}}));
  EXPECT_EQ(ranking["ranges"][1]["owner"], 1);
  EXPECT_EQ(StartUp(ann)["usuario"]["season"]["userRank"], 2);
}

TEST_F(BackendSeasons, AnEndedSeasonPaysOnceAndOnlyThoseWhoPlayedInIt) {
  const TestUser unranked = Register("Bob");
  const int keptWhole = content.seasons.starsKeptWhole;
  backend->SetBalances(ann.id, {.stars = keptWhole + 400});
  // The box of a season can't be opened while that season is still running.
  Fails(kCannotOpen, ann, "Ranking/openRankingBox", {{"id_season", "1"}});

  now += content.seasons.seconds + kHour;
  EXPECT_FALSE(Succeeds(unranked, "Boxes/refresh")["Boxes"]["userHeader"].contains("seasonReward"));
  // Of the 400 stars above the part kept whole, half remain. The amount is already right before
  // ann has sent a request in the new season.
  EXPECT_EQ(backend->BalancesOf(ann.id).stars, keptWhole + 200);
  // Three more seasons go by without a match. The reward stays that of season 1, with the 400
  // extra stars she ended it on, and the second refresh doesn't change it.
  now += 3 * content.seasons.seconds;
  Succeeds(ann, "Boxes/refresh");
  Reply header = Succeeds(ann, "Boxes/refresh")["Boxes"]["userHeader"];
  // Four seasons and one hour have passed since the start, so the running season lacks just that
  // hour.
  EXPECT_EQ(header["season"]["timer"], content.seasons.seconds - kHour);
  EXPECT_EQ(header["seasonReward"], (Reply{{"level", 4},
                                           {"id_season", 1},
                                           {"id_box", 10},
                                           {"rank_name", "Platinum"},
                                           {"stars", keptWhole + 400},
                                           {"ranking_position", 1}}));

  Reply claim = Succeeds(ann, "Ranking/openRankingBox", {{"id_season", "1"}})["Ranking"];
  // Ann had no cash before, so her balance equals the content of the box.
  EXPECT_EQ(claim["userHeader"]["cash"], claim["content"]["cash"]);
  EXPECT_FALSE(claim["userHeader"].contains("seasonReward"));
  Fails(kCannotOpen, ann, "Ranking/openRankingBox", {{"id_season", "1"}});
}

}  // namespace
}  // namespace kv::server

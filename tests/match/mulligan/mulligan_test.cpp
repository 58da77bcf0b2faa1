/*
 * Opens the mulligan through a real search and checks the exchange of marked cards, the hand made
 * from it and the moment when play begins. Play needs both sides to be done: the user by
 * confirming or running out of time, the rival by a message, by leaving or by being given up. The
 * tests count MulliganEnded, since play must begin once however these events overlap.
 */
#include <gtest/gtest.h>

#include "core/events/game_event_manager.h"
#include "match/hand/slot.h"
#include "match/mulligan/mulligan_manager.h"
#include "support/event_recorder.h"
#include "support/match_driver.h"

namespace kv {
namespace {

class Mulligan : public testing::Test {
protected:
  void SetUp() override {
    game.ArriveHome();
    match.Search();
    match.WaitForMulligan();
    game.Run(0.5f);
  }
  static MulliganManager& Panel() { return *MatchDriver::Gm().mul; }
  // As against a person.
  static void WaitForTheRival() {
    // The manager and the panel each keep a flag for the computer, and both must be cleared. With
    // isRivalEnded false as well, the panel waits for the rival's message.
    MatchDriver::Gm().isBotGame = Panel().isBotGame = Panel().isRivalEnded = false;
  }
  void TapCard(Handle<Object> slot) { game.TapAt(game.ScreenPosition(*slot)); }

  GameDriver game;
  MatchDriver match{game};
  // Listens from before SetUp, so it counts each mulligan that a test completes.
  EventRecorder<> ends{GameEventManager::MulliganEnded};
};

TEST_F(Mulligan, MarkedCardsAreExchangedWhenTimeRunsOutAndThePanelBecomesTheHand) {
  const std::vector<CardRef> dealt = Panel().GetHandCards();
  TapCard(Panel().cardSlot1);
  // A second tap takes the mark off again, so just the third card and the second magic are
  // exchanged.
  TapCard(Panel().cardSlot1);
  TapCard(Panel().cardSlot3);
  TapCard(Panel().magicSlot2);
  game.WaitForText("3'");
  game.Screenshot("mulligan");
  game.RunUntil(
      "time is up", [] { return Panel().isUserEnded; }, 5);
  // Comes after the user's time is up and must mark nothing, which is why the second card is kept.
  TapCard(Panel().cardSlot2);
  game.Run(4.1f);

  const std::vector<CardRef> kept = Panel().GetHandCards();
  EXPECT_EQ(kept.at(0), dealt[0]);
  EXPECT_EQ(kept.at(1), dealt[1]);
  // The new card must differ from all those dealt, not just from the one it replaces.
  for (const CardRef& old : dealt) EXPECT_NE(kept.at(2)->id, old->id);
  EXPECT_EQ(ends.Count(), 1);
  // The panel's third card lands in the hand's first slot.
  EXPECT_EQ(match.Hand().cardSlot1->Get<Slot>()->card->Get<Card>()->data, kept[2]);
  EXPECT_EQ(match.Hand().AllCards().size(), 5);
  for (const int id : Panel().GetHandMagicTypes()) EXPECT_TRUE(match.Hand().IsMagicInHand(id));
}

TEST_F(Mulligan, OnlyAMarkedCardIsSwappedAndThePanelStaysForTheExchange) {
  EventRecorder<> swaps(GameEventManager::MulliganCardSwap);
  const std::vector<CardRef> dealt = Panel().GetHandCards();
  game.Tap("Confirm");
  // The panel stays for four seconds: it is still there at 3.9 and gone at 4.1.
  game.Run(3.9f);
  EXPECT_TRUE(Panel().mulliganContainer->IsActive());
  game.Run(0.2f);
  EXPECT_FALSE(Panel().mulliganContainer->IsActive());
  EXPECT_EQ(Panel().GetHandCards(), dealt);
  EXPECT_EQ(swaps.Count(), 0);

  match.Gm().StartMulligan(GameManager::kRivalTurn);
  game.Run(0.5f);
  const std::vector<CardRef> second = Panel().GetHandCards();
  TapCard(Panel().cardSlot3);
  game.Tap("Confirm");
  game.Run(4.1f);
  EXPECT_EQ(swaps.Count(), 1);
  EXPECT_EQ(Panel().GetHandCards().at(1), second[1]);
  EXPECT_NE(Panel().GetHandCards().at(2), second[2]);
}

TEST_F(Mulligan, ARivalWhoEndsDuringTheExchangeStartsPlayOnce) {
  WaitForTheRival();
  game.Tap("Confirm");
  game.Run(1);
  match.Gm().RivalMulliganEnded();
  // The rival's end comes one second into the exchange and must wait for the panel to finish.
  EXPECT_EQ(ends.Count(), 0);
  game.Run(6);
  EXPECT_EQ(ends.Count(), 1);
  EXPECT_EQ(game.Network().Count("Matches/startMatch"), 1);
}

TEST_F(Mulligan, ARivalWhoEndedBeforeItOpenedIsNotWaitedFor) {
  // Completes the mulligan from the setup, so that a second one can open after the rival's
  // message. That makes the count of 2 at the end.
  match.KeepHand();
  WaitForTheRival();
  match.Gm().RivalMulliganEnded();
  match.Gm().StartMulligan(GameManager::kUserTurn);
  game.Tap("Confirm");
  game.Run(4.1f);
  EXPECT_EQ(ends.Count(), 2);
}

TEST_F(Mulligan, ATakeOverEndsTheWaitForTheRival) {
  WaitForTheRival();
  game.Tap("Confirm");
  game.Run(6);
  EXPECT_EQ(ends.Count(), 0);
  match.Gm().RivalDisconnected();
  // By now the computer plays the rival, so losing the connection may neither end the match nor
  // start play twice.
  match.Gm().ConnectionLost();
  EXPECT_EQ(ends.Count(), 1);
  match.WaitForUserTurn();
  EXPECT_FALSE(match.Gm().gameEnded);
}

TEST_F(Mulligan, ARivalWhoNeverEndsIsGivenUpTwentySecondsAfterTheUser) {
  WaitForTheRival();
  match.Gm().CheckRivalAFK();
  game.GetClock().Advance(60);  // The rival's time counts only once the user is done.
  game.Tap("Confirm");
  game.Run(4.5f);
  // Counted from the tap, 4.5 + 15 + 0.5 = 20 seconds have passed and the rival is still waited
  // for. With the next 1.5 the limit is behind.
  game.GetClock().Advance(15);
  game.Run(0.5f);
  EXPECT_FALSE(match.Gm().isBotGame);
  EXPECT_EQ(ends.Count(), 0);
  game.GetClock().Advance(1);
  game.Run(0.5f);
  EXPECT_TRUE(match.Gm().isBotGame);
  EXPECT_EQ(ends.Count(), 1);
  match.WaitForUserTurn();
  EXPECT_FALSE(match.Gm().gameEnded);
}

TEST_F(Mulligan, AMatchThatEndsDuringItNeverStarts) {
  game.Tap("Confirm");
  match.Gm().RivalSurrendered();
  // Long enough for the exchange to finish, had it not been stopped by the surrender.
  game.Run(15);
  EXPECT_EQ(ends.Count(), 0);
  EXPECT_FALSE(match.Gm().gameStarted);
  EXPECT_FALSE(Panel().mulliganContainer->IsActive());
}

}  // namespace
}  // namespace kv

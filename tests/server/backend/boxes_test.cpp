/*
 * Follows the kinds of boxes from being earned to being opened: match boxes count down in slots,
 * free boxes arrive with time, and the goal and video boxes fill a meter. The tests move `now` to
 * either side of a limit and read the state back with Boxes/refresh, which Boxes and Slot wrap.
 * The last test leaves the backend aside and calls the loot rules directly on new accounts.
 */
#include "server/backend/backend_fixture.h"
#include "server/backend/rules/loot.h"
#include "server/backend/rules/visits.h"

namespace kv::server {
namespace {

class BackendBoxes : public BackendFixture {
protected:
  Reply Boxes() { return Succeeds(ann, "Boxes/refresh")["Boxes"]["boxes"]; }

  // The status and the seconds of a slot.
  std::pair<int, int> Slot(int number) {
    // Slots count from 1 in requests, but the array counts from 0. In the tests below status 1 is
    // a box that waits, 2 one that counts down and 3 one that can be opened.
    Reply slot = Boxes()["match_box"][number - 1];
    return {slot["status"], slot["seconds"]};
  }

  const Fields firstSlot{{"id", "1"}, {"type", "1"}};
  const Fields secondSlot{{"id", "2"}, {"type", "1"}};
  const Fields freeBox{{"id", "1"}, {"type", "2"}};
  const Fields goalBox{{"id", "1"}, {"type", "3"}};
  const Fields videoBox{{"id", "1"}, {"type", "5"}};
};

TEST_F(BackendBoxes, AMatchBoxUnlocksOneAtATimeAndOpensOnce) {
  Fails(kCannotOpen, ann, "Boxes/startUnlock", firstSlot);
  Play(ann, 1);
  Play(ann, 1);
  const int seconds = content.boxes.kinds.at(1).unlockSeconds;
  EXPECT_EQ(Slot(1), std::pair(1, seconds));
  Fails(kCannotOpen, ann, "Boxes/openBox", firstSlot);

  EXPECT_EQ(Succeeds(ann, "Boxes/startUnlock", firstSlot)["Boxes"]["match_box"][0]["status"], 2);
  // With one second left the box neither opens nor lets the second slot start. A second later it
  // is ready, and the other countdown may start although this box is still unopened.
  now += seconds - 1;
  EXPECT_EQ(Slot(1), std::pair(2, 1));
  Fails(kCannotOpen, ann, "Boxes/openBox", firstSlot);
  Fails(kCannotOpen, ann, "Boxes/startUnlock", secondSlot);
  ++now;
  EXPECT_EQ(Slot(1), std::pair(3, 0));
  Succeeds(ann, "Boxes/startUnlock", secondSlot);

  const int cash = backend->BalancesOf(ann.id).cash;
  Reply opened = Succeeds(ann, "Boxes/openBox", firstSlot)["Boxes"];
  EXPECT_EQ(opened["userHeader"]["cash"], cash + opened["content"]["cash"].get<int>());
  ASSERT_FALSE(opened["content"]["cards"].empty());
  for (const Reply& stack : opened["content"]["cards"]) {
    // Compares with the whole holding, so Ann must have had no copies of these cards before.
    EXPECT_EQ(stack.at("quantity"), backend->HoldingOf(ann.id, stack.at("id")).value().copies);
  }
  Fails(kCannotOpen, ann, "Boxes/openBox", firstSlot);
}

TEST_F(BackendBoxes, CoinsAndVideosShortenACountdown) {
  const auto winALongBox = [&] {
    // Wins boxes until slot 1 holds one of an hour or more. A shorter one is finished and opened
    // at once, which frees slot 1 for the next win.
    for (Play(ann, 1); Slot(1).second < kHour; Play(ann, 1)) {
      Succeeds(ann, "Boxes/deleteCountDown", firstSlot);
      Succeeds(ann, "Boxes/openBox", firstSlot);
    }
  };
  winALongBox();
  const int seconds = Slot(1).second;
  Fails(kRefused, ann, "ADS/BoxTimerVideoWatched", firstSlot);
  Succeeds(ann, "Boxes/startUnlock", firstSlot);
  Succeeds(ann, "ADS/BoxTimerVideoWatched", firstSlot);
  EXPECT_EQ(Slot(1).second, seconds - content.ads.at("box_time_vids").reward);

  // The game's clock may be a second behind, so it may show 601 s at 1 coin: that is the charge.
  now += Slot(1).second - 602;
  // 602 s are left here and one coin is too little; a second later, at 601 s, it is enough.
  backend->SetBalances(ann.id, {.coins = 1});
  Fails(kCannotBuy, ann, "Boxes/deleteCountDown", firstSlot);
  ++now;
  // The second tap finds the box ready and no coins left, and must succeed without a charge.
  for (int taps = 0; taps < 2; ++taps) {
    EXPECT_EQ(Succeeds(ann, "Boxes/deleteCountDown", firstSlot)["Boxes"]["userHeader"]["coins"], 0);
  }
  EXPECT_EQ(Slot(1), std::pair(3, 0));
}

TEST_F(BackendBoxes, FreeBoxesPileUpToTwoAndForgiveAnEarlyClock) {
  const int period = content.boxes.freeBoxSeconds;
  // Five periods have passed but only two boxes wait. The surplus is lost: after both are opened,
  // a whole period starts.
  now += 5 * period + 7;
  EXPECT_EQ(Boxes()["free_box_info"]["amount"], 2);
  Succeeds(ann, "Boxes/openBox", freeBox);
  Succeeds(ann, "Boxes/openBox", freeBox);
  EXPECT_EQ(Boxes()["free_box_info"], (Reply{{"amount", 0}, {"timeLeft", period}}));

  now += period - 3;
  Fails(kCannotOpen, ann, "Boxes/openBox", freeBox);
  // One second early is forgiven, but added to the next wait, hence period + 1.
  now += 2;
  Succeeds(ann, "Boxes/openBox", freeBox);
  EXPECT_EQ(Boxes()["free_box_info"], (Reply{{"amount", 0}, {"timeLeft", period + 1}}));
}

TEST_F(BackendBoxes, TheGoalBoxCountsNothingWhileItRests) {
  const MeterBox& box = content.boxes.goalBox;
  Play(ann, -1, box.needed - 1);
  Fails(kCannotOpen, ann, "Boxes/openBox", goalBox);
  // This leaves the meter two goals over what it needs; they are not carried past the opening.
  Play(ann, 0, 3);
  Succeeds(ann, "Boxes/openBox", goalBox);
  Play(ann, 0, box.needed);
  // The match just played took kMatchSeconds of the rest.
  const int rest = box.coolDownSeconds - kMatchSeconds;
  EXPECT_EQ(Boxes()["goal_box_info"],
            (Reply{{"counter", 0}, {"counter_max", box.needed}, {"timeLeft", rest}}));
  now += box.coolDownSeconds;
  EXPECT_EQ(Play(ann, 0, 2)["userBoxes"]["goal_box_info"]["counter"], 2);
}

TEST_F(BackendBoxes, TheVideoBoxFillsWithVideos) {
  for (int seen = 0; seen < content.boxes.videoBox.needed; ++seen) {
    Fails(kCannotOpen, ann, "Boxes/openBox", videoBox);
    Succeeds(ann, "Boxes/videoSeen");
  }
  EXPECT_EQ(Succeeds(ann, "Boxes/openBox", videoBox)["Boxes"]["box_type"],
            content.boxes.videoBox.kind);
  Fails(kRefused, ann, "Boxes/videoSeen");
}

TEST_F(BackendBoxes, EveryBoxKeepsItsPromisesAndAFirstOneBringsASubstitute) {
  Random random(7);
  const World world{content, random};
  for (const Division& division : content.divisions) {
    for (const auto& [kind, unscaled] : content.boxes.kinds) {
      SCOPED_TRACE(fmt::format("box {} in division {}", kind, division.id));
      const BoxKind box = content.BoxIn(division.id, kind);
      Account user;
      Welcome(user, world);
      const Reward reward = GrantBox(user, world, kind, division.id);

      std::map<CardRarity, int> copies;
      int total = 0;
      bool substitute = false;
      for (const auto& [id, count] : reward.copiesByCard) {
        const Card& card = content.cards.At(id);
        // A lower number is a better division, so this says that the card is already unlocked in
        // this one.
        EXPECT_GE(card.unlockDivision, division.id);
        copies[card.rarity] += count;
        total += count;
        // A substitute is a player card outside the lineup that the new account starts with.
        substitute |= card.kind == CardType::Player && std::ranges::count(user.lineup, id) == 0;
      }
      EXPECT_EQ(total, box.cards);
      // A rarity that was not drawn reads as 0 copies here, so a broken promise fails.
      for (const auto& [rarity, least] : box.guaranteed) EXPECT_GE(copies[rarity], least);
      EXPECT_TRUE(reward.cash >= box.cashMin && reward.cash <= box.cashMax);
      EXPECT_TRUE(substitute);
    }
  }
}

}  // namespace
}  // namespace kv::server

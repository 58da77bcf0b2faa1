/*
 * Opens boxes in a running game and follows the animation from the first panel to the closing.
 * Open turns JSON into rewards with ReceiveRewards and raises OpenBoxEvent; the tests then let
 * time pass or tap, and read panels, texts and recorded events. Rewards come one at a time, coins
 * first, then cash, then the cards in their given order, with a text counting those still to come.
 * A box raised during another waits, and OpenBoxDidFinish comes once, after the last.
 */
#include "core/events/event_manager.h"
#include "core/events/home_event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "core/sections/section_manager.h"
#include "economy/economy_fixture.h"
#include "economy/opening/balance_reward_panels.h"
#include "economy/opening/card_reward_panels.h"
#include "economy/rewards/opening_steps.h"
#include "platform/animation/animator.h"
#include "platform/effects/particle_system.h"
#include "platform/ui/image.h"
#include "support/event_recorder.h"

namespace kv {
namespace {

class BoxOpening : public EconomyTest {
protected:
  // These balances count as already holding the rewards, so a panel starts from the balance less
  // its reward: 100 - 2 = 98 coins and 350 - 100 = 250 cash.
  void SetUp() override { ArriveWith(100, 350); }

  static CardRef FirstOf(const CardList& cards, CardRarity rarity) {
    // The list must hold a card of this rarity, since the iterator is dereferenced as it comes.
    return *std::ranges::find(cards, rarity, &CardData::rarity);
  }

  static std::string Entry(const CardRef& card, int copies) {
    // Doubled braces are how fmt writes a single one, so this gives an object such as
    // {"type":1,"id":4,"quantity":3}.
    return fmt::format(R"({{"type":{},"id":{},"quantity":{}}})", static_cast<int>(card->Type()),
                       card->id, copies);
  }

  static void Open(const std::string& content, BoxType type = BoxType::Legend) {
    EventManager::OpenBoxEvent(ReceiveRewards(Json::Parse(content)), type);
  }

  static CardList Players() { return CollectionManager::instance->GetAllPlayers(); }
  static CardList Magics() { return CollectionManager::instance->GetAllMagicCards(); }
};

TEST_F(BoxOpening, ShowsEachRewardInTurnAndClosesOnceByItself) {
  const CardRef magic = FirstOf(Magics(), CardRarity::Epic);
  const CardRef player = FirstOf(Players(), CardRarity::Legendary);
  EventRecorder finished(EventManager::OpenBoxDidFinish);
  Open(fmt::format(R"({{"coins":2,"cash":100,"cards":[{},{}]}})", Entry(magic, 1),
                   Entry(player, 1)));
  const auto opening = Find<BoxOpenAnimation>();
  EXPECT_FALSE(SectionManager::canSwipeSection);
  // Coins, cash and two cards make four, and none has been taken out yet.
  EXPECT_EQ(opening->itemsLeftText->text, "4");
  game.Run(1.95f);
  game.Screenshot("box_opening");

  EXPECT_EQ(TextOf("CoinsReward/Info/Balance"), "98");
  EXPECT_EQ(TextOf("CashReward/Info/Balance"), "250");
  EXPECT_EQ(opening->part->startColor, CardImageHelper::GetRarityTintColor(CardRarity::Epic));
  game.Run(2.1f);
  EXPECT_EQ(TextOf("CashReward/Info/Balance"), "350");
  game.Screenshot("reward_cash");

  game.Widget("MagicReward");
  game.Run(1.3f);
  EXPECT_TRUE(IsShown("Stage/Epic"));
  game.Screenshot("reward_magic");
  game.Widget("PlayerReward");
  // The show belongs to the magic card and must be gone when the next card's panel comes.
  EXPECT_FALSE(IsShown("Stage/Epic"));
  EXPECT_FALSE(opening->part->IsEmitting());
  EXPECT_EQ(opening->itemsLeftText->text, "0");
  game.Run(1.3f);
  EXPECT_EQ(TextOf("Announcement"), "New!");
  game.Screenshot("reward_card");

  // Nothing taps in this test, so the last panel has to leave by its own timing.
  game.Run(3);
  EXPECT_FALSE(IsShown("OpeningHolder"));
  EXPECT_EQ(finished.Count(), 1);
  EXPECT_TRUE(SectionManager::canSwipeSection);
}

TEST_F(BoxOpening, AnnouncesAnUpgradeAndRingsOnlyForAPlayersBarThatFills) {
  struct Case {
    CardRef card;
    int before;
    int needed;
    std::string lastText;
    bool announces;
    int cues;
  };
  const CardRef player = Players().front();
  // Each case adds three copies. Going from 2 to 5 of 4 fills the bar and rings; from 4 to 7 it
  // was full before, so the upgrade is announced without a ring. A magic card's bar never rings
  // here, 3 of 4 does neither, and a need of -1 reads as MAX with nothing to announce.
  for (const Case& each :
       {Case{player, 2, 4, "5 / 4", true, 1}, Case{player, 4, 4, "7 / 4", true, 0},
        Case{Magics().front(), 2, 4, "5 / 4", true, 0}, Case{player, 0, 4, "3 / 4", false, 0},
        Case{player, 4, -1, "7 / MAX", false, 0}}) {
    SCOPED_TRACE(each.lastText);
    // Must be set before Open, because the panel counts on from this value.
    each.card->repeatedCount = each.before;
    each.card->repeatedNeededNextLevel = each.needed;
    // Made anew for each case, so its count starts at zero.
    EventRecorder cues(HomeEventManager::BarComplete);
    Open(fmt::format(R"({{"cards":[{}]}})", Entry(each.card, 3)));
    // Adding to '0' gives the code of a digit, so the starting counts must stay below 10.
    EXPECT_EQ(TextOf("Info/Copies").front(), '0' + each.before);
    game.Run(1.4f);
    EXPECT_EQ(TextOf("Info/Copies"), each.lastText);
    EXPECT_EQ(game.Shows("Upgrade available!"), each.announces);
    EXPECT_EQ(cues.Count(), each.cues);
    // The opening must be over before the next case, whose box would otherwise wait behind this
    // one.
    SkipThroughOpening();
  }
}

TEST_F(BoxOpening, TappingHurriesButSkipsNoReward) {
  EventRecorder shown(HomeEventManager::NewCard);
  EventRecorder finished(EventManager::OpenBoxDidFinish);
  // A box without rewards opens nothing and raises no finishing event either: the count of 1 at
  // the end belongs to the second box.
  Open("{}");
  EXPECT_FALSE(IsShown("OpeningHolder"));

  const float start = Time::Now();
  Open(fmt::format(R"({{"cash":9,"cards":[{},{}]}})", Entry(Players().at(0), 4),
                   Entry(Players().at(1), 4)),
       BoxType{77});
  SkipThroughOpening();
  EXPECT_LT(Time::Now() - start, 5);
  // The event comes for cash as well as for the two cards.
  EXPECT_EQ(shown.Count(), 3);
  EXPECT_EQ(finished.Count(), 1);
}

// A card that the user did not own yet, with rewards after it, whether the user taps never, on
// every frame or now and then: each reward comes in its own panel, in turn, under the count of
// those still to come.
TEST_F(BoxOpening, ANewCardAndTheRewardsAfterItAreAllShownThoughTapped) {
  for (const int framesBetweenTaps : {0, 1, 7, 31}) {
    SCOPED_TRACE(framesBetweenTaps);
    const CardList players = Players();
    // Looked up again in every round, as the card has to be one that is still not owned.
    const CardRef fresh = *std::ranges::find(players, false, &CardData::owned);
    const RewardList list = ReceiveRewards(Json::Parse(
        fmt::format(R"({{"coins":2,"cash":9,"cards":[{},{},{},{}]}})", Entry(players.at(0), 3),
                    Entry(fresh, 2), Entry(Magics().front(), 1), Entry(players.at(1), 5))));
    const auto isNew = [](const auto& reward) { return BoxOpenAnimation::IsNewCard(*reward); };
    ASSERT_EQ(std::ranges::count_if(list, isNew), 1);
    // The new card must have rewards after it, or the test would not cover what follows one.
    ASSERT_FALSE(isNew(list.back()));
    EventRecorder finished(EventManager::OpenBoxDidFinish);
    EventManager::OpenBoxEvent(list, BoxType::Legend);
    const auto opening = Find<BoxOpenAnimation>();

    using Shown = std::tuple<const RewardPanel*, const RewardBase*, std::string>;
    // The order matters: kind below is an index into this list.
    const std::vector<const RewardPanel*> panels{opening->playerAnim.Get(),
                                                 opening->magicAnim.Get(), opening->coinsAnim.Get(),
                                                 opening->cashAnim.Get()};
    std::vector<Shown> expected;
    for (const auto& reward : list) {
      const int kind = reward->As<CardReward>()        ? 0
                       : reward->As<MagicCardReward>() ? 1
                       : reward->As<CoinsReward>()     ? 2
                                                       : 3;
      // The size is read before the entry is added, so the six rewards get 5, 4, 3, 2, 1 and 0
      // left.
      expected.emplace_back(panels.at(kind), reward.get(),
                            std::to_string(list.size() - expected.size() - 1));
    }
    std::vector<Shown> shown;
    int frame = 0;
    game.RunUntil("the opening has closed", [&] {
      for (const RewardPanel* panel : panels) {
        const Shown now{panel, panel->rewardData.get(), opening->itemsLeftText->text};
        // A panel stays for many frames and is noted once. A change of panel, reward or count adds
        // an entry, so a skipped reward, a repeated one or a wrong count makes the lists differ.
        if (panel->GetObject().IsActive() && (shown.empty() || shown.back() != now)) {
          shown.push_back(now);
        }
      }
      // Zero stands for never tapping, and testing it first also keeps it out of the remainder.
      if (framesBetweenTaps > 0 && ++frame % framesBetweenTaps == 0) game.TapAt({640, 700});
      return !opening->GetObject().IsActive();
    });
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(finished.Count(), 1);
  }
}

TEST_F(BoxOpening, ABoxOpenedDuringAnotherWaitsForItsTurn) {
  EventRecorder shown(HomeEventManager::NewCard);
  EventRecorder finished(EventManager::OpenBoxDidFinish);
  Open(fmt::format(R"({{"cash":9,"cards":[{}]}})", Entry(Players().at(0), 2)), BoxType::Amateur);
  game.Run(2.5f);
  Open(R"({"coins":3})", BoxType::Epic);
  const auto opening = Find<BoxOpenAnimation>();
  // The second box has been raised, but the picture is still that of the first.
  EXPECT_EQ(opening->box1->sprite->path, "Boxes/open_anim/box_1_1");

  // The picture changes when the second box gets its turn, which is the moment to look at the
  // state between the two.
  game.RunUntil("the first box has closed", [&] {
    game.TapAt({640, 700});
    return opening->box1->sprite->path == "Boxes/open_anim/box_8_1";
  });
  EXPECT_TRUE(IsShown("OpeningHolder"));
  EXPECT_EQ(opening->itemsLeftText->text, "1");
  EXPECT_FALSE(SectionManager::canSwipeSection);
  // Finishing is announced for the whole queue, so the first box's end raises nothing and swiping
  // stays off.
  EXPECT_EQ(finished.Count(), 0);
  SkipThroughOpening();
  // Cash and a card from the first box, coins from the second.
  EXPECT_EQ(shown.Count(), 3);
  EXPECT_EQ(finished.Count(), 1);
  EXPECT_TRUE(SectionManager::canSwipeSection);
}

// The rarity's show comes 0.8 s into a card's panel; taps must not end the panel before that,
// whether they come in its flight or once its count is over, which for no copies is at 0.5 s.
TEST_F(BoxOpening, AHurriedCardStaysForItsRarityToShow) {
  const CardRef magic = FirstOf(Magics(), CardRarity::Epic);
  // One copy is tapped from the first frame on; no copies are tapped only once the panel has left
  // its Enter and Count states.
  for (const auto& [copies, tapsInFlight] : {std::pair{1, true}, {0, false}}) {
    SCOPED_TRACE(copies);
    Open(fmt::format(R"({{"cards":[{}]}})", Entry(magic, copies)));
    const auto panel = game.Widget("MagicReward").Get<Animator>();
    const float start = Time::Now();
    bool rarityShown = false;
    game.RunUntil("the card has gone", [&] {
      // Remembered across frames, because the show may be gone again by the time the panel closes.
      rarityShown = rarityShown || IsShown("Stage/Epic");
      const bool isCounting = panel->StateName() == "Enter" || panel->StateName() == "Count";
      if (IsShown("MagicReward") && (tapsInFlight || !isCounting)) game.TapAt({640, 700});
      return !IsShown("MagicReward");
    });
    EXPECT_GT(Time::Now() - start, 0.8f);
    EXPECT_TRUE(rarityShown);
    SkipThroughOpening();
  }
}

}  // namespace
}  // namespace kv

/*
 * Plays through the collection's lineup section, its card upgrades and the carousel of card levels
 * with taps, drags and keys, against a test backend. Cards are granted with Own before the game
 * arrives, so that they are part of what it loads. A swap stays inside the game until the section
 * is left, which is when the store request goes out, so the tests count requests around
 * LeaveLineup. Replies can be held, failed or rewritten, and that has to be arranged before the
 * action that sends the request. Results are read from the widgets, from static state such as
 * User::cash, and from the backend.
 */
#include "collection/lineup_fixture.h"
#include "collection/pop_ups/lineup_player_pop_up.h"
#include "collection/progression/progression_carousel.h"
#include "core/display/display.h"
#include "core/events/line_up_event_manager.h"
#include "core/events/services_event_manager.h"
#include "core/user/user.h"
#include "home/header/header_menu.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace kv {
namespace {

using Lineup = LineupFixture;

TEST_F(Lineup, ASwapIsStoredOnLeavingAndKeptOverARestart) {
  // Gives the spares varied levels and copies for the screenshot: card 12 gets level 1 + 12 % 3 =
  // 1 and 12 % 7 = 5 copies, card 105 level 1 and none.
  for (int card : {9, 10, 11, 12, 13, 105, 106}) Own(card, 1 + card % 3, card % 7);
  Own(2, 1, 9);
  ArriveInLineup();
  TapCard(12);
  game.Run(0.3f);
  game.Screenshot("lineup");
  LeaveLineup();
  // Tapping a card opens its panel but changes no lineup, so leaving sends nothing.
  EXPECT_EQ(game.Network().Count(kStore), 0);

  OpenLineup();
  Swap(kSparePlayer, 3);
  Swap(kSpareMagic, 102);
  LeaveLineup();
  // A card swapped in takes the place of the one it replaces instead of going to the end: 9 stands
  // third, where 3 was. Each id is followed by a comma, the last one too.
  EXPECT_EQ(game.Network().Last(kStore).form.Find("lineupCards"), "1,2,9,4,5,6,7,8,");
  EXPECT_EQ(game.Network().Last(kStore).form.Find("lineupMagic"), "101,105,103,104,");

  // Arriving anew builds the grids from what the backend stored, not from widgets moved by the
  // swap.
  ArriveInLineup();
  EXPECT_EQ(Card(kSparePlayer).GetObject().Parent(), Screen().lineupGrid);
  EXPECT_EQ(Card(kSpareMagic).GetObject().Parent(), Screen().lineupMagicGrid);
  EXPECT_EQ(Card(3).GetObject().Parent(), Screen().unlockedGrid);
  // Still one request: both swaps travelled in the same one, and neither the arrival nor the
  // loading of a stored lineup counts as a change.
  EXPECT_EQ(game.Network().Count(kStore), 1);

  game.ResizeWindow({1024, 768});
  game.Frames(2);
  game.Screenshot("lineup_tall");
  game.ResizeWindow({2400, 1080});
  game.Frames(2);
  game.Screenshot("lineup_wide");
}

// A lineup stays marked as changed until the reply to its own request confirms it. A failure keeps
// the mark, so the next leaving sends again even without another swap.
TEST_F(Lineup, AnUnconfirmedLineupIsSentAgain) {
  Own(kSparePlayer);
  ArriveInLineup();
  Swap(kSparePlayer, 1);
  game.Network().FailNext(kStore);
  LeaveLineup();
  game.AcceptOverlay("Service unavailable");
  // Were the lineup on the server in spite of the failure, the second sending would prove nothing,
  // hence the assertion.
  ASSERT_FALSE(ServerLinesUp(kSparePlayer));

  // The reply to this one comes only after the next change, and must not count for that.
  OpenLineup();
  game.Network().Hold(kStore);
  LeaveLineup();
  // Only the reply is held back. The backend has already taken the request in.
  EXPECT_TRUE(ServerLinesUp(kSparePlayer));
  ServicesEventManager::ServiceRequestDidFinishEvent("{}");  // Any other reply ends the spinner.
  OpenLineup();
  Swap(1, 2);
  // The late reply confirms the lineup with the spare in place of 1, while the game by now has 1
  // in place of 2. Were it taken as confirming the newer state, the next leaving would send
  // nothing and the server would miss card 1.
  game.Network().Release(kStore);
  game.Run(0.2f);
  LeaveLineup();
  EXPECT_TRUE(ServerLinesUp(1));

  OpenLineup();
  LeaveLineup();
  // One failed, one answered late and one confirmed make three. The last visit changed nothing and
  // adds none.
  EXPECT_EQ(game.Network().Count(kStore), 3);
}

// The use button of a spare card starts a wait for the lineup card it shall replace. Candidates of
// the same kind shake meanwhile; a tap on one of them swaps, and a tap on no card calls the wait
// off.
TEST_F(Lineup, ACardWaitsForOneOfItsKindUntilATapOutside) {
  Own(kSparePlayer);
  ArriveInLineup();
  TapButtonOf(kSparePlayer, &LineupCard::useButton);
  EXPECT_TRUE(Card(1).shake);
  EXPECT_FALSE(Card(101).shake);
  game.TapAt(Stage::ScreenPosition(game.Widget("Collection/Heading")));
  EXPECT_FALSE(Card(1).shake);
  // With the wait over, the same tap merely selects the card, and a card in the lineup offers no
  // use button.
  TapCard(1);
  EXPECT_TRUE(Card(1).cd->linedUp);
  EXPECT_FALSE(Card(1).useButton->IsActive());

  TapButtonOf(kSparePlayer, &LineupCard::useButton);
  // A card of the other kind opens its panel as usual and leaves the wait alone, so the tap on 1
  // that follows still swaps.
  TapCard(101);
  EXPECT_TRUE(Card(101).panelButtons->IsActive());
  TapCard(1);
  EXPECT_TRUE(Card(kSparePlayer).cd->linedUp);
  // The swap must also forget the open panel.
  EXPECT_FALSE(LineUpManager::lastPanelActivated);
}

TEST_F(Lineup, AShortLineupIsNotStoredAndTakesACardWithoutASwap) {
  ArriveInLineup();
  // Membership is kept in the card's flag and in the manager's map, so both are changed before the
  // grids are rebuilt. The removal bypasses the swap code, which is why lineupChanged is set by
  // hand.
  Card(8).cd->linedUp = false;
  Screen().cm->lineupCards.Remove(8);
  Screen().RefreshLineup();
  LineUpManager::lineupChanged = true;
  LeaveLineup();
  // Seven players and four magic cards are one short of 8 and 4. The lineup is reported in the log
  // and not sent, although it is marked as changed.
  EXPECT_TRUE(game.HasLogged("ERROR: 7 # 4"));
  EXPECT_EQ(game.Network().Count(kStore), 0);

  OpenLineup();
  // With a place free there is nothing to replace, so the card goes in at once, at the end of the
  // grid, and the full lineup is stored.
  TapButtonOf(8, &LineupCard::useButton);
  EXPECT_EQ(IdsIn(Screen().lineupGrid).back(), 8);
  LeaveLineup();
  EXPECT_EQ(game.Network().Count(kStore), 1);
}

// Each order differs from the one before it, so a tap that does nothing shows up. Levels and
// rarities run from high to low, mana from low to high, and by type the players come before the
// magic card.
TEST_F(Lineup, TheSortButtonCyclesThroughFourOrders) {
  struct Spare {
    int id, mana, level;
    CardRarity rarity;
  };
  using enum CardRarity;
  const Spare spares[] = {{9, 3, 1, Rare}, {10, 3, 1, Rare}, {11, 1, 1, Common}, {105, 2, 2, Epic}};
  for (const Spare& spare : spares) Own(spare.id, spare.level);
  game.ArriveHome();
  // The values are set at home, before the section opens, as the first order is checked without a
  // tap on the button.
  for (const Spare& spare : spares) {
    Card(spare.id).cd->mana = spare.mana;
    Card(spare.id).cd->rarity = spare.rarity;
  }
  OpenLineup();

  // The twins 9 and 10 trade places whenever an exchange leaps over one of them.
  const std::pair<const char*, std::vector<int>> orders[] = {{"By level", {105, 11, 9, 10}},
                                                             {"By mana", {11, 105, 9, 10}},
                                                             {"By rarity", {105, 9, 10, 11}},
                                                             {"By type", {11, 10, 9, 105}},
                                                             {"By level", {105, 11, 9, 10}}};
  // The fifth entry repeats the first, which proves that the button wraps around after four
  // orders.
  for (const auto& [label, ids] : orders) {
    EXPECT_TRUE(game.Shows(label)) << label;
    EXPECT_EQ(IdsIn(Screen().unlockedGrid), ids) << label;
    game.Tap("SortButton");
  }
  // The four spares come on top of the twelve cards of the lineup.
  EXPECT_EQ(Screen().numberOfCards->text, "16/64");
}

TEST_F(Lineup, TheMeanManaRoundsAHalfUp) {
  ArriveInLineup();
  for (const auto& grid : {Screen().lineupGrid, Screen().lineupMagicGrid}) {
    // One card at 5 and eleven at 2 make 27, and 27 / 12 is exactly 2.25. Rounding half to even
    // would show 2.2.
    for (int id : IdsIn(grid)) Card(id).cd->mana = id == 1 ? 5 : 2;
  }
  // The mana was changed directly in the card data, so an event is raised to have the mean worked
  // out again.
  LineUpEventManager::CardReceivedDidFinishEvent(Card(1).cd);
  EXPECT_EQ(Screen().energy->text, "2.3");
}

TEST_F(Lineup, AWidgetShowsItsCopiesOrThatItIsAtTheTop) {
  // Level 10 is the top, where the three copies left over have no further use. Card 2 has far more
  // levels to go and enough copies for the next.
  Own(1, 10, 3);
  Own(2, 1, 50);
  ArriveInLineup();
  EXPECT_EQ(Card(1).repeated->text, "Max");
  EXPECT_FALSE(Card(1).arrows->IsActive());
  EXPECT_FALSE(Card(1).levelBar->GetObject().IsActive());
  EXPECT_EQ(Card(2).repeated->text, fmt::format("50 / {}", Card(2).cd->repeatedNeededNextLevel));
  EXPECT_TRUE(Card(2).arrows->IsActive());

  TapCard(1);
  EXPECT_FALSE(Card(1).improveButton->IsActive());
  game.Tap(*Card(1).infoButton);
  // The details have an improve button of their own, which has to hide as well.
  EXPECT_FALSE(Screen().playerInfoPopUp->buttonImprove->IsActive());
  game.Run(0.5f);
  game.Screenshot("card_details_top");
}

using CardUpgrade = LineupFixture;

// The upgrade happens between the swap and its storing. The lineup must go on to hold the upgraded
// card, and the pending swap must still reach the server.
TEST_F(CardUpgrade, ACardThatWasJustSwappedInStaysInTheLineup) {
  Own(kSparePlayer, 2, 5);
  ArriveInLineup();
  Swap(kSparePlayer, 1);
  // A copy, not a reference: the upgrade changes the cost and the copies needed, and the checks
  // below want the old ones.
  const CardData before = *Card(kSparePlayer).cd;
  const int cash = User::cash;
  TapButtonOf(kSparePlayer, &LineupCard::infoButton);
  game.Run(0.6f);
  game.Screenshot("card_details");

  game.Tap(*Screen().playerInfoPopUp->buttonImprove);
  // The animation fills the copies up to the number needed, so both halves of the label end up
  // equal.
  game.WaitForText(fmt::format("{0} / {0}", before.repeatedNeededNextLevel));
  game.Run(0.9f);
  game.Screenshot("card_level_up_copies");
  game.WaitForText("Level 3");
  game.Run(0.7f);
  game.Screenshot("card_level_up");
  EXPECT_FALSE(SectionManager::canSwipeSection);
  game.Tap("PlayerLevelUp/Continue");
  // Swiping between sections is off while the level-up is on show and returns only some time after
  // Continue.
  game.RunUntil("swipes are back", [] { return SectionManager::canSwipeSection; });

  EXPECT_EQ(User::cash, cash - before.improveCost);
  EXPECT_EQ(Card(kSparePlayer).level->text, "Lv 3");
  // Widget and lineup must share one data object. Were the lineup left with the old one, later
  // changes would reach only one of them.
  EXPECT_EQ(Card(kSparePlayer).cd, Screen().cm->lineupCards.At(kSparePlayer));
  EXPECT_EQ(Screen().cm->lineupCards.Size(), 8);
  game.PressKey(Key::Back);
  game.RunUntil("the lineup is stored", [&] { return ServerLinesUp(kSparePlayer); });
}

TEST_F(CardUpgrade, TwoInFlightEachReachTheirOwnCard) {
  Own(1, 1, 9);
  Own(kSpareMagic, 1, 9);
  ArriveInLineup();
  // Holding the replies keeps the first upgrade open while the second is sent.
  game.Network().Hold(kUpgrade);
  TapButtonOf(1, &LineupCard::improveButton);
  TapButtonOf(kSpareMagic, &LineupCard::improveButton);
  game.Network().Release(kUpgrade);
  game.Widget("MagicLevelUp/Continue");
  game.Run(0.5f);
  game.Screenshot("card_level_up_magic");
  EXPECT_EQ(Card(1).cd->lvl, 2);
  // One card is in the lineup and the other is not, so a mixed-up reply would also show in these
  // flags.
  EXPECT_TRUE(Card(1).cd->linedUp);
  EXPECT_EQ(Card(kSpareMagic).cd->lvl, 2);
  EXPECT_FALSE(Card(kSpareMagic).cd->linedUp);
}

TEST_F(CardUpgrade, ARefusalChangesNothingAndShortCashLeadsToTheShop) {
  Own(101, 1, 9);
  ArriveInLineup();
  // The button that spends the cash says how much, in red once there is too little.
  const LineupCard& card = Card(101);
  TapCard(101);
  EXPECT_EQ(card.improveCost->text, std::to_string(card.cd->improveCost));
  EXPECT_EQ(card.improveCost->color, kWhite);
  game.Network().AnswerNext(kUpgrade, R"({"status": 99})");
  // The backend's refusal arrives as an ordinary reply with a status, not as a failed request.
  game.Tap(*card.improveButton);
  game.Run(0.3f);
  EXPECT_EQ(Card(101).cd->lvl, 1);
  EXPECT_FALSE(FindObject("MagicLevelUp"));

  // One coin short is the nearest case that cannot pay. Cash is set directly, and the next tap on
  // the card brings the new colour.
  User::cash = Card(101).cd->improveCost - 1;
  TapCard(101);
  EXPECT_EQ(card.improveCost->color, kUnaffordableColor);
  game.Tap(*card.infoButton);
  LineupPlayerPopUp& details = *Screen().playerInfoPopUp;
  EXPECT_EQ(details.improveCost->color, details.redCostColor);
  game.Run(0.6f);
  game.Press(Stage::ScreenPosition(game.Widget("ExistingSkillRow(Clone)")));
  // The skill's explanation lasts only as long as the finger stays down.
  game.Run(0.3f);
  EXPECT_TRUE(FindObject("SkillInfoElement(Clone)"));
  game.Screenshot("card_details_magic");
  game.Release();
  EXPECT_FALSE(FindObject("SkillInfoElement(Clone)"));

  game.Tap(*details.buttonImprove);
  game.Run(0.6f);
  game.Screenshot("card_needs_cash");
  game.Tap("UpgradeNeedsCash/Frame/Body/GetMore");
  EXPECT_TRUE(SectionManager::currentSection.As<ShopSection>());
  EXPECT_FALSE(details.GetObject().IsActive());
  // The one request is the refused one. With too little cash the button opens the shop offer and
  // asks the server nothing.
  EXPECT_EQ(game.Network().Count(kUpgrade), 1);
}

TEST_F(CardUpgrade, OneThatFailsGivesTheSwipesBack) {
  Own(1, 1, 9);
  ArriveInLineup();
  TapButtonOf(1, &LineupCard::infoButton);
  game.Network().FailNext(kUpgrade);
  game.Tap(*Screen().playerInfoPopUp->buttonImprove);
  game.AcceptOverlay("Service unavailable");
  game.Run(0.4f);
  // A drag to the right leads from the lineup to the home section, which works only if the failure
  // has given swiping back.
  game.Drag({600, 200}, {900, 200});
  EXPECT_TRUE(SectionManager::currentSection.As<HomeSection>());
}

TEST_F(CardUpgrade, ItsExperienceRaisesTheUserOnlyBelowTheTopLevel) {
  game.GetBackend().SetBalances(user, {.cash = 100, .experience = 19});
  Own(1, 1, 9);
  const auto upgrade = [&] {
    // Arriving anew makes the game load the balances just set on the backend.
    ArriveInLineup();
    TapButtonOf(1, &LineupCard::improveButton);
    game.Tap("PlayerLevelUp/Continue");
    game.Run(4);
  };
  upgrade();
  game.Tap("UserLevelUp/Continue");
  // The experience beyond the level's limit carries over, here 4 towards the next 40. The upgrade
  // took 20 of the 100 cash.
  EXPECT_EQ(Find<HeaderMenu>()->userExp->text, "4/40");
  EXPECT_EQ(Find<HeaderMenu>()->cash->text, "80");

  game.GetBackend().SetBalances(user, {.cash = 100, .experience = 50'000});
  upgrade();
  EXPECT_FALSE(FindObject("UserLevelUp"));
  EXPECT_EQ(Find<HeaderMenu>()->levelText->text, "20");
  // At level 20 there is no next limit, so more experience brings no level-up and the label shows
  // no numbers.
  EXPECT_EQ(Find<HeaderMenu>()->userExp->text, "MAX ");
}

class CardCarousel : public LineupFixture {
protected:
  static ProgressionCarousel& Carousel() { return *Find<ProgressionCarousel>(); }

  // A negative distance drags to the left and brings on the next higher level. The wait lets the
  // slide finish, so that the next swipe is not lost to it.
  void SwipeBy(float distance) {
    game.Drag({640, 360}, {640 + distance, 360});
    game.Run(0.3f);
  }
};

TEST_F(CardCarousel, OpensOnTheOwnedLevelAndStopsAtTheEnds) {
  Own(1, 8);
  ArriveInLineup();
  TapButtonOf(1, &LineupCard::infoButton);
  game.Tap("Buttons/Levels");
  game.WaitForText("LEVEL 8");
  game.Tap("Holder/Higher");
  game.WaitForText("LEVEL 9");
  game.Screenshot("card_carousel");
  const auto dots = Carousel().dotsHolder->GetAllInChildren<Image>();
  // Dots count from 0, so level 8 is dot 7. The owned level is green, the one on view white and
  // the rest grey.
  EXPECT_EQ(dots.at(7)->color, Carousel().green);
  EXPECT_EQ(dots.at(8)->color, Carousel().white);
  EXPECT_EQ(dots.at(9)->color, Carousel().grey);
  EXPECT_EQ(Carousel().levelLabelBg->sprite, Carousel().greyLevel);

  SwipeBy(-200);
  // The second swipe finds no level above 10 and must leave the carousel where it is.
  SwipeBy(-200);
  EXPECT_TRUE(game.Shows("LEVEL 10"));
  EXPECT_FALSE(Carousel().right);
  SwipeBy(200);
  EXPECT_TRUE(game.Shows("LEVEL 9"));
  EXPECT_TRUE(Carousel().right);
  // The swipes belong to the carousel and must not change the section beneath it.
  EXPECT_TRUE(SectionManager::currentSection.As<LineupSection>());

  game.PressKey(Key::Back);
  EXPECT_TRUE(game.CanTap(game.Widget("PlayButton")));
}

TEST_F(CardCarousel, KeepsNothingOfABrokenReplyOrOfASlideCutShort) {
  ArriveInLineup();
  game.Tap(Screen().lockedGrid->Child(0));
  game.Run(0.6f);
  game.Screenshot("card_info");
  // The first level is whole and the second empty, so reading fails halfway, with one card already
  // read.
  game.Network().RewriteNext("Coleccion/getCardInfo", [](const Json& reply) {
    const Json levels = Json::Array({reply["Coleccion"]["cardInfo"][0], Json::Object({})});
    return reply.With({"Coleccion", Json::Object({{"cardInfo", levels}})});
  });
  game.ExpectFailure("integer");
  game.Tap("Page/Levels");
  game.Run(0.2f);
  EXPECT_FALSE(Carousel().holder->IsActive());
  game.Tap("CardInfo/Frame/Close");

  TapButtonOf(101, &LineupCard::infoButton);
  game.Tap("Buttons/Levels");
  game.Widget("Holder/Higher");
  // The level read from the broken reply must not be left at the front of the next card's list.
  EXPECT_EQ(Carousel().cards.front()->id, 101);
  Carousel().MoveLeft();
  // Closing in the middle of a slide must not leave the carousel believing that it still moves, or
  // the swipe after reopening would be ignored.
  Carousel().Close();
  game.Tap("Buttons/Levels");
  game.Widget("Holder/Higher");
  SwipeBy(-200);
  EXPECT_EQ(Carousel().index, 1);
  game.Screenshot("card_carousel_magic");
}

// The levels come from outside, and need not agree with the collection.
TEST_F(CardCarousel, OpensOnTheNearestLevelOfAReplyThatDoesNotFit) {
  const auto rewriteLevels = [&](auto change) {
    // The change is captured by value because it runs only when the reply comes, after this lambda
    // has returned.
    game.Network().RewriteNext("Coleccion/getCardInfo", [change](const Json& reply) {
      std::vector<Json> levels;
      for (const Json& level : reply["Coleccion"]["cardInfo"]) levels.push_back(level);
      change(levels);
      return reply.With({"Coleccion", Json::Object({{"cardInfo", Json::Array(levels)}})});
    });
  };
  Own(1, 8);
  ArriveInLineup();
  TapButtonOf(1, &LineupCard::infoButton);

  // The card is owned at level 8 but only three levels arrive, so the last of them is shown, with
  // dot 2 lit and nothing to its right.
  rewriteLevels([](std::vector<Json>& levels) { levels.resize(3); });
  game.Tap("Buttons/Levels");
  game.WaitForText("LEVEL 3");
  EXPECT_TRUE(Carousel().center->IsActive());
  EXPECT_FALSE(Carousel().rightButton->IsActive());
  EXPECT_EQ(Carousel().dotsHolder->GetAllInChildren<Image>().at(2)->color, Carousel().white);
  game.Tap("Holder/Close");

  // No id matches an owned card now, so the carousel falls back to the first level.
  rewriteLevels([](std::vector<Json>& levels) {
    for (Json& level : levels) level = level.With({"id", Json::Number(999)});
  });
  game.Tap("Buttons/Levels");
  game.WaitForText("LEVEL 1");
  EXPECT_TRUE(Carousel().center->IsActive());
  EXPECT_TRUE(Carousel().rightButton->IsActive());
}

}  // namespace
}  // namespace kv

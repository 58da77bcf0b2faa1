/*
 * Checks the two hints of the home screen, one for the first box and one that leads into the
 * lineup tutorial, without playing the first visit that normally brings them. The helpers set the
 * flags, holdings and match result that make a hint due, and FollowHand then makes the gesture
 * shown. ExpectAllFree is the common end: after a swap, an early exit or no tutorial at all,
 * nothing may stay blocked, covered or pointed at.
 */
#include "collection/lineup_fixture.h"
#include "core/events/loading_event_manager.h"
#include "core/services/services.h"
#include "home/home_manager.h"
#include "platform/data/preferences.h"
#include "support/tutorial_driver.h"
#include "tutorial/lineup_tutorial_manager.h"

namespace kv {
namespace {

class HomeTutorials : public LineupFixture {
protected:
  // A failed ASSERT leaves only this helper, not the test that called it. It spares the driver
  // from copying a gesture when no hand is there.
  void FollowHand(std::string_view hint) {
    game.WaitForText(hint, 3);
    game.Run(0.5f);
    ASSERT_TRUE(TutorialDriver::IsPointing()) << hint;
    TutorialDriver(game).CopyGesture();
  }

  // Leaves the lineup open at the tutorial's first request, with a spare player to swap in and a
  // spare magic card as the wrong choice.
  void StartLineupTutorial() {
    Own(kSparePlayer, 2, 50);
    Own(kSpareMagic);
    game.ArriveHome();
    // Set by hand, so that no box has to be opened to bring the offer.
    HomeManager::doLineupTutorial = true;
    game.Run(0.6f);
    game.Screenshot("tutorial_lineup_lead_in");
    FollowHand("put it in your lineup");
    game.Run(0.5f);
  }

  // As a newcomer who has won the first match and has just been named.
  void OfferTheBoxHint() {
    // Home is entered twice. The first arrival comes before the call made with the user's ticket,
    // and the second loads home with the won match and the cleared preference in place.
    game.ArriveHome();
    game.CallAs(Services::userTicket, "Matches", "storeMatchResult",
                {{"result", "1"}, {"userScore", "1"}, {"rivalScore", "0"}, {"rivalID", "-1"}});
    Preferences::SetInt("box_tutorial", 0);
    game.ArriveHome();
    // The hint appears on this event, so raising it again later can show that the hint does not
    // return.
    LoadingEventManager::RegisterDidFinishEvent();
  }

  // Also works with home in front, as after a swipe out of the lineup.
  void ExpectAllFree() {
    EXPECT_FALSE(LineupTutorialManager::isTutorialInProgress);
    EXPECT_TRUE(SectionManager::canSwipeSection);
    EXPECT_FALSE(TutorialDriver::IsPointing());
    EXPECT_FALSE(FindObject("HeaderCover"));
    EXPECT_FALSE(FindObject("Hint"));
    EXPECT_FALSE(Card(1).blocked);
  }
};

TEST_F(HomeTutorials, TheLineupTutorialAllowsNothingButItsSwap) {
  StartLineupTutorial();
  // Neither the wrong card nor the sort button may react: no panel opens and the order stays as it
  // was.
  TapCard(kSpareMagic);
  game.Tap("SortButton");
  EXPECT_FALSE(LineUpManager::lastPanelActivated);
  EXPECT_EQ(Screen().Order, "level");
  EXPECT_FALSE(game.CanTap(game.Widget("HomeButton")));

  FollowHand("Select the card you want to use.");
  // Even the chosen card's other buttons are dead while the hand asks for its use button. An
  // upgrade that got through would show up as a request.
  game.Tap(*Card(kSparePlayer).infoButton);
  game.Tap(*Card(kSparePlayer).improveButton);
  EXPECT_EQ(game.Network().Count(kUpgrade), 0);
  game.Run(0.4f);
  game.Screenshot("tutorial_lineup_use");
  FollowHand("Press the use button.");
  game.WaitForText("want to swap");
  // Card 1 is the one swapped out, and the tutorial has to let go within two frames of that tap.
  TapShaking(1);
  game.Frames(2);

  ExpectAllFree();
  EXPECT_TRUE(Card(kSparePlayer).cd->linedUp);
  // The info button that was dead during the tutorial must work again, and opening the lineup anew
  // must not start the tutorial over.
  TapButtonOf(kSparePlayer, &LineupCard::infoButton);
  game.Tap("CardDetails/Frame/Close");
  LeaveLineup();
  OpenLineup();
  ExpectAllFree();
}

TEST_F(HomeTutorials, LeavingHalfWayEndsTheLineupTutorial) {
  StartLineupTutorial();
  FollowHand("Select the card you want to use.");
  game.Tap(Screen().lockedGrid->Child(4));
  EXPECT_FALSE(FindObject("CardInfo"));
  SectionManager::canSwipeSection = true;  // As when a late pop-up closes.
  // A drag to the right goes back to home. Leaving this way has to clear up as thoroughly as
  // finishing the swap does.
  game.Drag({700, 400}, {900, 400});
  game.Run(0.3f);
  ASSERT_TRUE(SectionManager::currentSection.As<HomeSection>());
  ExpectAllFree();
}

TEST_F(HomeTutorials, WithNoSpareCardThereIsNoLineupTutorial) {
  game.ArriveHome();
  // The offer is due but there is nothing to swap in, so opening the lineup must neither start the
  // tutorial nor block anything.
  HomeManager::doLineupTutorial = true;
  OpenLineup();
  ExpectAllFree();
}

TEST_F(HomeTutorials, TheBoxHintComesOnceAndEndsAtATapOnTheBox) {
  OfferTheBoxHint();
  // Swiping is locked from the moment the hint is due, before its text is looked for, so the user
  // cannot slip away from it.
  EXPECT_FALSE(SectionManager::canSwipeSection);
  game.Run(0.6f);
  game.Screenshot("tutorial_box");
  FollowHand("Tap it to start unlocking");
  EXPECT_FALSE(FindObject("BoxHint"));
  EXPECT_FALSE(TutorialDriver::IsPointing());

  LoadingEventManager::RegisterDidFinishEvent();
  EXPECT_FALSE(FindObject("BoxHint"));
}

// A free box can bring the first spare card while the box hint waits for its tap.
TEST_F(HomeTutorials, TheHomeHintsTakeTurns) {
  Own(kSparePlayer);
  OfferTheBoxHint();
  HomeManager::doLineupTutorial = true;
  game.Run(0.6f);
  // Both hints are due, but the lineup's has to wait until the box has been tapped and its
  // unlocking started.
  EXPECT_FALSE(game.Shows("put it in your lineup"));
  FollowHand("Tap it to start unlocking");
  game.Tap("Buttons/Unlock");
  FollowHand("put it in your lineup");
  game.Run(0.5f);
  EXPECT_TRUE(LineupTutorialManager::isTutorialInProgress);
  FollowHand("Select the card you want to use.");
}

}  // namespace
}  // namespace kv

/*
 * Leafs through the division pages of the home screen by swipe, arrow and key, and checks at each
 * stop that everything on show agrees with one division number. The stars a case arrives with
 * decide the page that opens first. Enter opens the browser and keeps the handle that ExpectPage
 * reads, so it has to come before any check of a page.
 */
#include "collection/lineup/lineup_card.h"
#include "core/cards/collection_manager.h"
#include "home/divisions/division_object_script.h"
#include "home/divisions/division_section.h"
#include "home/divisions/division_section_manager.h"
#include "home/home_fixture.h"
#include "platform/ui/button.h"

namespace kv {
namespace {

class DivisionBrowser : public HomeTest {
protected:
  void Enter() {
    game.Tap("StadiumHolder/Stadium");
    game.Run(1);
    browser = Find<DivisionSectionManager>();
  }

  void ExpectPage(int division) {
    // Both the slide and the dealing of the cards must end first, or the checks would read a page
    // that is half replaced.
    game.RunUntil("the page rests",
                  [&] { return !browser->divSection->moving && !browser->dos->inCardRoutine; });
    EXPECT_EQ(browser->dos->stadiumObject->name, DivisionObjectScript::StadiumName(division));
    EXPECT_EQ(browser->dos->stadiumParent->ChildCount(), 1);
    EXPECT_EQ(browser->mypanel->anchoredPosition.x, 0);
    CardList shown;
    for (const auto& card : FindAll<LineupCard>()) shown.push_back(card->cd);
    EXPECT_EQ(shown, CollectionManager::instance->GetAllDivisionCards(division)) << division;
    // The neighbours wait beside the page: two of them in the middle, but one at division 1 or 9,
    // where the row ends.
    EXPECT_EQ(browser->extraStadiumsParent->ChildCount(), division == 1 || division == 9 ? 1 : 2);
    EXPECT_EQ(IsShown("Arrows/Lower"), division != 9);
    EXPECT_EQ(IsShown("Arrows/Better"), division != 1);
  }

  Handle<DivisionSectionManager> browser;
};

TEST_F(DivisionBrowser, LeafsThroughAllNineAndStopsAtTheEnds) {
  ArriveWith({});
  Enter();
  Look("divisions");
  // Division 9 is the lowest, so a swipe towards a lower one must leave the page as it is.
  SwipeRight();
  ExpectPage(9);
  EXPECT_EQ(TextOf("Page/Division"), "DIVISION 9 (Current)");
  for (int division = 8; division >= 1; --division) {
    SwipeLeft();
    ExpectPage(division);
    if (division == 3) Look("divisions_locked");
  }
  SwipeLeft();
  ExpectPage(1);
  EXPECT_EQ(TextOf("Page/Stars"), "1800");
  EXPECT_TRUE(IsShown("Page/Locked"));
  game.Tap("Arrows/Lower");
  ExpectPage(2);
}

TEST_F(DivisionBrowser, ASwipeDuringASlideIsIgnoredAndLeavingOneLocksNothing) {
  ArriveWith({.stars = 450});
  Enter();
  SwipeLeft();
  // This swipe falls into the slide of the first: from division 6 the two together reach 5, not 4.
  SwipeLeft();
  ExpectPage(5);
  SwipeLeft();
  // Leaves in mid-slide. The next visit must open on the user's own division 6 again and still
  // take swipes.
  game.PressKey(Key::Back);
  Enter();
  ExpectPage(6);
  SwipeRight();
  ExpectPage(7);
}

TEST_F(DivisionBrowser, ItsPopUpsHoldThePageUntilClosed) {
  ArriveWith({.stars = 100});
  Enter();
  game.Tap("Browser/Rewards");
  Look("division_rewards");
  EXPECT_EQ(TextOf("Win/Amount"), "50");
  EXPECT_EQ(TextOf("Limit/Amount"), "750 per day");
  // With the pop-up open the swipe must do nothing, so 100 stars still show division 8 after it
  // closes.
  SwipeLeft();
  game.Tap("DivisionInfo/Frame/Close");
  ExpectPage(8);

  game.Tap("SettingsButton");
  SwipeLeft();
  game.Tap("Settings/Frame/Close");
  ExpectPage(8);

  game.Tap(Find<LineupCard>()->GetObject().GetInChildren<Button>()->GetObject());
  SwipeLeft();
  game.Tap(*browser->closeButton);
  ExpectPage(8);
  SwipeLeft();
  ExpectPage(7);
}

}  // namespace
}  // namespace kv

/*
 * Plays a new user's first visit from the tutorial match to a free home screen, by way of a free
 * match, a name, the first box and a lineup swap. Newcomer owns the drivers and has a method for
 * each stage; they are called in the order of the visit, because each starts on the screen that
 * the one before it leaves. Some tests follow the pointer hand exactly, while others put seeded
 * random touches between its gestures. TakeAction cuts the same path into numbered actions, so
 * that a test can quit after a given number, launch again and check what is still offered.
 */
#include <gmock/gmock.h>

#include "collection/lineup/line_up_manager.h"
#include "core/sections/section_manager.h"
#include "core/user/user.h"
#include "economy/boxes/boxes_manager.h"
#include "economy/opening/box_open_animation.h"
#include "match_view/hud/game_options.h"
#include "platform/ui/button.h"
#include "support/match_driver.h"
#include "support/soak.h"
#include "support/tutorial_driver.h"
#include "tutorial/lineup_tutorial_manager.h"

namespace kv {
namespace {

using enum TutorialSequenceType;
using testing::ElementsAreArray;

// The steps that the tutorial must have ended, in this order, by the time PlayerFree is reached.
// PlayerFree itself is not among them, because it is the state after the last one.
const std::vector kSteps{Welcome,      PlayCard,  EndTurn,           WaitForTurnStart,  //
                         AttackKeeper, PlayCard,  EndTurn,           WaitForTurnStart,  //
                         CardInfo,     PlayMagic, CombatExplanation, AttackPlayer,
                         AttackKeeper, EndTurn,   WaitForTurnStart};

// The stages of a new user's first visit.
class Newcomer {
public:
  // One seed feeds the game, the match driver and the stray touches, so a failing seed can be
  // played again. The members are built in the order of their declaration, and game has to stay
  // first because the two drivers take it.
  explicit Newcomer(std::uint64_t seed = 1) : game(seed), match(game, seed), random_(seed) {}

  // Expects a match in progress. With `shoots` the user attacks and plays cards, and without it
  // the user only ends turns.
  void PlayFreely(bool shoots) {
    PlayToTheEndScreen(shoots);
    game.Tap("GoHome/Button");
    game.WaitForScene("Home");
  }

  void PlayToTheEndScreen(bool shoots) {
    // The end of the match is looked at after each wait, so no turn is played once the match
    // finishes during the rival's turn.
    for (match.WaitForUserTurn(); !Gm().gameEnded; match.WaitForUserTurn()) {
      // The attacks come before the random turn, while the user's tokens can still make them.
      if (shoots) ShootWithEveryone();
      shoots ? match.PlayRandomTurn() : match.EndTurn();
    }
    game.Run(3);
  }

  // ExpectToBeFreeAtHome compares the user's name with the one typed here, so the two have to
  // change together.
  void PickAName() {
    game.Tap("SignIn/Guest");
    game.Type("Robin");
    game.Tap("GuestName/Confirm");
    game.RunUntil("the name panel closes", [] { return !FindObject("RegisterPanel"); });
  }

  // Waits for the coach's text, gives the hand time to start pointing, and then makes the gesture
  // that it shows. The pause matters because the gesture is read from the hand, not from the hint.
  void Follow(std::string_view hint) {
    game.WaitForText(hint);
    game.Run(0.6f);
    user.CopyGesture();
  }

  void OpenTheBox() {
    StartUnlocking();
    OpenWhenReady();
  }

  void StartUnlocking() {
    Follow("You earned a box");
    game.Tap("Buttons/Unlock");
    game.Run(1);
  }

  void OpenWhenReady() {
    StartOpening();
    FinishOpening();
  }

  void StartOpening() {
    // Moves the clock by just what box 1 still has to wait, however long its unlocking takes. The
    // unlocking must have begun before this.
    game.GetClock().Advance(BoxesManager::instance->GetBoxById(1)->SecondsToDeadline());
    game.Run(4);
    game.Tap("Slot1");
    game.Widget("OpeningHolder");
  }

  void FinishOpening() {
    // The condition also acts: each time it is checked with the opening still on screen it taps
    // once more, so the number of cards to tap through need not be known.
    game.RunUntil("the opening has closed", [&] {
      if (Find<BoxOpenAnimation>()) game.TapAt({640, 700});
      return !Find<BoxOpenAnimation>();
    });
  }

  // The last step has no gesture: any card of the lineup will do.
  void ObeyLineupTutorial() {
    game.Run(0.6f);
    // The order of the checks matters. A pointing hand is obeyed first, a finished tutorial needs
    // nothing, and only what remains, a tutorial in progress without a hand, is taken for the
    // choice of the card to swap out.
    if (TutorialDriver::IsPointing()) return user.CopyGesture();
    if (!LineupTutorialManager::isTutorialInProgress) return;
    game.TapAt(Stage::ScreenPosition(LineUpManager::instance->lineupGrid->Child(0)));
  }

  void LeaveWithANewLineup() {
    // Read from the backend before leaving, and compared after. This has to be called before the
    // swap is stored there, or the two lineups would be equal and the check would fail.
    const auto before = game.GetBackend().LineupOf(User::id);
    game.Run(1);
    game.Tap("HomeButton");
    game.Run(1);
    EXPECT_NE(game.GetBackend().LineupOf(User::id), before);
    ExpectToBeFreeAtHome();
  }

  // Needs PickAName to have run in this visit. It checks that no tutorial leftover holds the user
  // back: no hand, swiping allowed, and a play button that a tap can reach.
  void ExpectToBeFreeAtHome() {
    game.Run(1);
    EXPECT_EQ(User::name, "Robin");
    EXPECT_FALSE(TutorialDriver::IsPointing());
    EXPECT_TRUE(SectionManager::canSwipeSection);
    EXPECT_TRUE(game.CanTap(game.Widget("PlayButton")));
  }

  // A few taps, holds and drags, some so slow that they reach into the next step, and in a match
  // now and then the back key.
  void Fumble(std::vector<Vec2> (*pieces)(), const bool& goesOn, bool pressesBack = false) {
    // `goesOn` is a reference and is read again before each touch, so the fumbling stops as soon
    // as a touch ends what the caller is watching. The upper bound of Range is excluded, which
    // gives 0 to 4 touches.
    for (int touches = random_.Range(0, 5); touches > 0 && goesOn; --touches) {
      game.Frames(random_.Range(0, 15));
      // In a match, about one touch in six is replaced by the back key.
      if (pressesBack && random_.Range(0, 6) == 0) {
        // Once to open the match's menu and once to shut it.
        game.PressKey(Key::Back);
        game.Frames(random_.Range(0, 15));
        game.PressKey(Key::Back);
      } else {
        Touch(pieces);
      }
      // Or the next touch might surrender.
      if (const auto menu = Find<GameOptions>()) menu->options->SetActive(false);
    }
  }

  static GameManager& Gm() { return MatchDriver::Gm(); }

  GameDriver game;
  TutorialDriver user{game};
  MatchDriver match;

private:
  // `pieces` is a function and not a list, because tokens, cards and buttons move or vanish
  // between one touch and the next; the places are looked up again for each press and move.
  void Touch(std::vector<Vec2> (*pieces)()) {
    game.Press(Somewhere(pieces()));
    // One press in four is held, for 5 to 49 frames; the others go straight on to the moves or the
    // release.
    game.Frames(random_.Range(0, 4) == 0 ? random_.Range(5, 50) : 0);
    for (int moves = random_.Range(0, 3); moves > 0; --moves) {
      game.MoveTo(Somewhere(pieces()), random_.Range(1, 8));
    }
    game.Release();
  }

  void ShootWithEveryone() {
    for (const auto& token : MatchDriver::Row(Side::User)) {
      if (token->CanAttack()) match.Attack(*token, *Gm().remoteKeeper);
    }
  }

  // Three touches in four land on a piece and the fourth anywhere on the screen. An empty list
  // makes `at` throw, so the function that supplies the places has to find at least one.
  Vec2 Somewhere(const std::vector<Vec2>& pieces) {
    if (random_.Range(0, 4) > 0)
      return pieces.at(random_.Range(0, static_cast<int>(pieces.size())));
    // Drawn in a statement of its own, because C++ does not fix the order in which two arguments
    // are evaluated. With both draws in one call, the same seed could give different points under
    // different compilers.
    const float x = random_.Value();
    return Screen::Size() * Vec2(x, random_.Value());
  }

  RandomStream random_;
};

// The places worth touching in a match. The rival's keeper is always among them, so the list is
// never empty.
std::vector<Vec2> MatchPieces() {
  std::vector<Vec2> pieces{MatchDriver::At(*MatchDriver::Gm().remoteKeeper)};
  for (const auto& card : MatchDriver::Hand().AllCards()) pieces.push_back(MatchDriver::At(*card));
  for (const auto& token : MatchDriver::Board().AllTokens())
    pieces.push_back(MatchDriver::At(*token));
  // The button is not on screen at every step of the tutorial, so it is added only when found.
  if (const auto button = FindObject("EndTurnButton"))
    pieces.push_back(Stage::ScreenPosition(*button));
  return pieces;
}

std::vector<Vec2> ButtonsInSight() {
  std::vector<Vec2> places;
  for (const auto& button : FindAll<Button>()) places.push_back(MatchDriver::At(*button));
  // Buttons outside the window are dropped, since a touch there could not come from a player.
  std::erase_if(places, [](Vec2 place) { return !Rect{{0, 0}, Screen::Size()}.Contains(place); });
  return places;
}

TEST(FirstLaunch, FollowingTheHandLeadsToANameABoxAndANewLineup) {
  Newcomer newcomer;
  auto& game = newcomer.game;
  auto& user = newcomer.user;
  user.Begin();
  game.Run(1);
  game.Screenshot("tutorial_welcome");
  user.ObeyUntil(CardInfo);
  game.Run(1);
  game.Screenshot("tutorial_card_info");
  user.ObeyUntil(AttackPlayer);
  game.Run(1.2f);
  game.Screenshot("tutorial_attack");
  user.ObeyUntil(PlayerFree);
  // Checked before the free match, to show that following the hand alone ended each step once and
  // in order.
  EXPECT_THAT(user.Ended(), ElementsAreArray(kSteps));

  newcomer.PlayFreely(true);
  game.Run(1);
  game.Screenshot("name_panel");
  newcomer.PickAName();
  game.Run(1);
  game.Screenshot("tutorial_first_box");
  newcomer.OpenTheBox();
  game.Run(1);
  game.Screenshot("tutorial_first_card");
  newcomer.Follow("You have a new card");
  newcomer.Follow("Select the card you want to use");
  game.Run(0.6f);
  game.Screenshot("tutorial_lineup_pick");
  newcomer.Follow("Press the use button");
  // The swap itself: no hand points here, so this taps the first card of the lineup.
  newcomer.ObeyLineupTutorial();
  newcomer.LeaveWithANewLineup();
}

// The parameter is both the seed of the touches and the choice of the window's shape.
class FirstLaunchWithStrayTouches : public testing::TestWithParam<int> {};

TEST_P(FirstLaunchWithStrayTouches, NeverLocksUp) {
  constexpr std::array kWindows{Vec2{1920, 1080}, Vec2{1024, 768}, Vec2{2400, 1080}};
  constexpr int kMostActions = 40;
  Newcomer newcomer(GetParam());
  auto& user = newcomer.user;
  user.Begin();
  // The remainder picks the window: seed 1 plays at 1024x768, seed 2 at 2400x1080 and seed 3 at
  // 1920x1080.
  newcomer.game.ResizeWindow(kWindows.at(GetParam() % kWindows.size()));
  for (int actions = 0; user.Current() != PlayerFree; ++actions) {
    // A locked tutorial would never reach PlayerFree. The limit turns that endless loop into a
    // failure, with ample room for the 15 steps of kSteps.
    ASSERT_LT(actions, kMostActions);
    newcomer.Fumble(MatchPieces, true, true);
    user.Obey();
  }
  // Stray touches may slow the tutorial down but must not skip, repeat or reorder a step.
  ASSERT_THAT(user.Ended(), ElementsAreArray(kSteps));

  newcomer.PlayFreely(true);
  newcomer.PickAName();
  newcomer.OpenTheBox();
  newcomer.Follow("You have a new card");
  // Only waits, where Follow would also make the gesture: from here on the loop below mixes stray
  // touches with the guided ones.
  newcomer.game.WaitForText("Select the card you want to use");
  for (int actions = 0; LineupTutorialManager::isTutorialInProgress; ++actions) {
    ASSERT_LT(actions, kMostActions);
    // Passes the flag itself, so a stray touch that completes the swap also ends the fumbling.
    newcomer.Fumble(ButtonsInSight, LineupTutorialManager::isTutorialInProgress);
    newcomer.ObeyLineupTutorial();
  }
  newcomer.LeaveWithANewLineup();
}

// The end of testing::Range is excluded, so a factor of 1 runs seeds 1 and 2, and a factor of 3
// runs seeds 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, FirstLaunchWithStrayTouches,
                         testing::Range(1, 1 + 2 * SoakFactor()));

TEST(FirstLaunch, ALostMatchLeadsHomeWithoutTheBoxHint) {
  Newcomer newcomer;
  newcomer.user.Begin();
  newcomer.user.ObeyUntil(PlayerFree);
  // A lead for the rival, together with a user who only ends turns, makes the match a lost one.
  newcomer.Gm().remotePlayer->score = 5;
  newcomer.PlayFreely(false);
  newcomer.PickAName();
  EXPECT_FALSE(BoxesManager::instance->IsAnyBoxAvailableToStartUnlock());
  newcomer.ExpectToBeFreeAtHome();
}

TEST(FirstLaunch, QuittingHalfWayLeadsHomeAndIntoARealMatch) {
  Newcomer newcomer;
  auto& game = newcomer.game;
  newcomer.user.Begin();
  newcomer.user.ObeyUntil(AttackKeeper);
  // Kept to show that the next launch returns to the same user and does not create another.
  const int id = User::id;

  game.Launch();
  game.WaitForScene("Home");
  EXPECT_EQ(User::id, id);
  newcomer.PickAName();
  newcomer.ExpectToBeFreeAtHome();
  game.Tap("PlayButton");
  game.WaitForScene("Game");
  newcomer.match.KeepHand();
}

// A stage of the first visit at which a newcomer quits, and what the next launch still has for
// them.
struct QuitCase {
  const char* stage;
  int actions;  // Of those below, taken in order before quitting.
  // In the cases below a true flag implies the ones after it: a hint still to come means a box to
  // open, and that box brings the spare card.
  bool offersTheBoxHint;
  bool hasABoxToOpen;
  bool offersTheLineupTutorial;  // For the spare card in the box.
};

// The first visit, one stage at a time, as the pointer hand leads through it.
void TakeAction(Newcomer& newcomer, int action) {
  auto& game = newcomer.game;
  switch (action) {
    case 0:
      return newcomer.user.Begin();
    case 1:
      newcomer.user.ObeyUntil(PlayerFree);
      return newcomer.PlayToTheEndScreen(true);
    case 2:
      game.Tap("GoHome/Button");
      return game.WaitForScene("Home");
    case 3:
      newcomer.PickAName();
      // Waiting for the next hint makes sure that a quit after this action happens with the hint
      // on show, and so already used up. Cases 6 and 9 end with a wait for the same reason.
      return game.WaitForText("You earned a box");
    case 4:
      return newcomer.StartUnlocking();
    case 5:
      return newcomer.StartOpening();
    case 6:
      newcomer.FinishOpening();
      return game.WaitForText("You have a new card");
    case 7:
      return newcomer.Follow("You have a new card");
    case 8:
      return newcomer.Follow("Select the card you want to use");
    case 9:
      newcomer.Follow("Press the use button");
      return game.WaitForText("want to swap");
    default:
      throw std::logic_error("no such action");
  }
}

class QuittingTheFirstVisit : public testing::TestWithParam<QuitCase> {};

TEST_P(QuittingTheFirstVisit, ResumesOrSkipsWithoutGettingStuck) {
  const QuitCase& quit = GetParam();
  Newcomer newcomer;
  auto& game = newcomer.game;
  // NamePanel has 3 actions, so it runs actions 0 to 2 and quits at home with the name still to be
  // given.
  for (int action = 0; action < quit.actions; ++action) TakeAction(newcomer, action);

  game.Launch();
  game.WaitForScene("Home");
  game.Run(1);  // For the home screen's refresh of the boxes.
  // Only those who quit before action 3 still have no name.
  if (User::name.empty()) newcomer.PickAName();
  if (quit.offersTheBoxHint) newcomer.StartUnlocking();
  // Comes after the unlocking, which it depends on. For Unlocking the countdown began before the
  // quit and goes on after the launch.
  if (quit.hasABoxToOpen) newcomer.OpenWhenReady();
  if (quit.offersTheLineupTutorial) {
    newcomer.Follow("You have a new card");
    newcomer.Follow("Select the card you want to use");
    newcomer.Follow("Press the use button");
    newcomer.ObeyLineupTutorial();
    return newcomer.LeaveWithANewLineup();
  }
  // Reached only when no lineup tutorial is due. Opening the lineup must then not start one, nor
  // leave its cover over the header.
  EXPECT_FALSE(game.Shows("You earned a box"));
  newcomer.ExpectToBeFreeAtHome();
  game.Tap("LineupButton");
  game.Run(1);
  EXPECT_FALSE(LineupTutorialManager::isTutorialInProgress);
  EXPECT_FALSE(FindObject("HeaderCover"));
  EXPECT_TRUE(game.CanTap(game.Widget("HomeButton")));
}

// A hint is offered once, so one that was showing is not shown again; what had not been offered
// yet still comes.
INSTANTIATE_TEST_SUITE_P(Stages, QuittingTheFirstVisit,
                         testing::Values(QuitCase{"WelcomePopUp", 1, false, false, false},
                                         QuitCase{"EndScreen", 2, true, true, true},
                                         QuitCase{"NamePanel", 3, true, true, true},
                                         QuitCase{"BoxHint", 4, false, false, false},
                                         QuitCase{"Unlocking", 5, false, true, true},
                                         QuitCase{"BoxOpening", 6, false, false, true},
                                         QuitCase{"LineupLeadIn", 7, false, false, false},
                                         QuitCase{"LineupPickCard", 8, false, false, false},
                                         QuitCase{"LineupPressUse", 9, false, false, false},
                                         QuitCase{"LineupSwap", 10, false, false, false}),
                         [](const auto& info) { return std::string(info.param.stage); });

}  // namespace
}  // namespace kv

/*
 * Plays the tutorial match in a whole game, with one driver that follows the guidance and another
 * that plays freely. A typical test is guided to a step, does something there that was not asked
 * for, and then looks at the recorded events, the match state or the requests sent to the backend.
 * The last test stands apart: it records the gestures of one full run and repeats them at awkward
 * moments in fresh games.
 */
#include <gmock/gmock.h>

#include "core/analytics/onboarding_event_manager.h"
#include "core/events/game_event_manager.h"
#include "core/overlays/ui_overlay_kvq.h"
#include "match_view/chat/rival_chat.h"
#include "match_view/chat/user_chat.h"
#include "match_view/end/final_screen_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/match_driver.h"
#include "support/tutorial_driver.h"
#include "tutorial/tutorial_sequence_manager.h"
#include "tutorial/ui_overlay_combat.h"

namespace kv {
namespace {

using enum TutorialSequenceType;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class TutorialMatch : public testing::Test {
protected:
  static GameManager& Gm() { return MatchDriver::Gm(); }

  // Begins with the first launch, so it is for the start of a test; later steps are reached with
  // ObeyUntil.
  void GoTo(TutorialSequenceType step) {
    user.Begin();
    user.ObeyUntil(step);
  }
  // Reads the latest stored result. One must have been sent, with that field in it, so tests let
  // the match end first.
  std::string Stored(std::string_view field) {
    return *game.Network().Last("Matches/storeMatchResult").form.Find(field);
  }
  // The condition is looked at only after the wait for the user's turn has returned, not in the
  // middle of the rival's play.
  void PassUntil(const std::function<bool()>& condition) {
    for (match.WaitForUserTurn(); !condition(); match.WaitForUserTurn()) match.EndTurn();
  }

  // Both drivers refer to the game, so it is declared first and destroyed last.
  GameDriver game;
  TutorialDriver user{game};
  MatchDriver match{game};
};

TEST_F(TutorialMatch, NothingButTheShownMoveWorks) {
  GoTo(PlayCard);
  // Goes past the screen and calls the match directly, which has to refuse as well: the turn stays
  // at 0.
  Gm().EndTurn();
  EXPECT_EQ(Gm().turnNumber, 0);

  user.ObeyUntil(AttackKeeper);
  // The step wants the keeper attacked, so an attack on a player must leave it under way.
  match.Attack(*MatchDriver::Row(Side::User).at(0), *MatchDriver::Row(Side::Rival).at(0));
  EXPECT_EQ(user.Current(), AttackKeeper);
  EXPECT_TRUE(user.IsPointing()) << "after a miss the gesture is shown again";

  user.ObeyUntil(PlayCard);
  const Vec2 affordable = MatchDriver::At(*MatchDriver::Hand().magicCards.at(0));
  game.Drag(affordable, MatchDriver::At(*MatchDriver::Row(Side::User).at(0)));
  // The mana still being there shows that the card was not played.
  EXPECT_EQ(Gm().userPlayer->GetCurrentMana(), 2);

  user.ObeyUntil(AttackPlayer);
  for (const auto& token : MatchDriver::Row(Side::User)) match.Attack(*token, *Gm().remoteKeeper);
  EXPECT_EQ(Gm().remoteKeeper->GetHealth(), 1);
  EXPECT_EQ(Gm().userKeeper->GetHealth(), Gm().userKeeper->maxHp) << "the rival is held back";
}

TEST_F(TutorialMatch, TheGestureFollowsAResizedWindow) {
  GoTo(CardInfo);
  game.ResizeWindow({2400, 1080});
  game.Run(1);
  // Reads the hand's positions only now, so any left over from the old window size would miss
  // their target.
  user.CopyGesture();
  EXPECT_THAT(user.Ended(), Contains(CardInfo));
}

TEST_F(TutorialMatch, AStepFinishesOnce) {
  GoTo(CardInfo);
  user.CopyGesture();
  // Raises the event that a big card has popped up once more, after its step is over. It must
  // neither end that step again nor disturb the one now under way.
  GameEventManager::PopUpBigCardEvent(*MatchDriver::Hand().magicCards.at(1));
  game.Run(3);
  EXPECT_EQ(user.Current(), PlayMagic);
  EXPECT_EQ(std::ranges::count(user.Ended(), CardInfo), 1);
}

TEST_F(TutorialMatch, ImpossibleStepsSkipThemselvesUnannounced) {
  user.Begin();
  // Takes away the card that the next steps need. Skipped steps raise neither a start nor an end,
  // so EndTurn follows Welcome directly in the record.
  MatchDriver::Hand().cards.at(0)->Discard();
  user.ObeyUntil(EndTurn);
  EXPECT_THAT(user.Started(), ElementsAre(Welcome, EndTurn));
  EXPECT_THAT(user.Ended(), ElementsAre(Welcome));
  EXPECT_EQ(TutorialSequenceManager::currentSequenceId, 2);
  user.Obey();
  user.ObeyUntil(PlayCard);
  EXPECT_THAT(user.Started(), Not(Contains(AttackKeeper)));
}

TEST_F(TutorialMatch, AttacksThatATaunterWouldRefuseAreSkipped) {
  GoTo(PlayMagic);
  MatchDriver::Row(Side::Rival).back()->hasTaunt = true;
  user.ObeyUntil(PlayerFree);
  EXPECT_THAT(user.Started(), Not(Contains(AttackPlayer)));
  // The record covers the whole tutorial, so this one start includes whatever came before the
  // taunter was set.
  EXPECT_EQ(std::ranges::count(user.Started(), AttackKeeper), 1);
}

TEST_F(TutorialMatch, TheCombatPopUpPlaysItselfThrough) {
  GoTo(CombatExplanation);
  const Handle<UIOverlayCombat> popUp = Find<UIOverlayCombat>();
  // A stat is lit when it comes after the filter among its siblings and so is drawn over it.
  const auto isLit = [](Handle<Object> stat, Handle<Object> filter) {
    return stat->SiblingIndex() > filter->SiblingIndex();
  };
  const auto lit = [&] {
    return std::array{isLit(popUp->usersattack, popUp->usersFilter),
                      isLit(popUp->usersdefence, popUp->usersFilter),
                      isLit(popUp->remotesattack, popUp->remotesFilter),
                      isLit(popUp->remotesdefence, popUp->remotesFilter)};
  };
  game.WaitForText("faces the defence");
  game.Run(0.7f);
  game.Screenshot("tutorial_combat");
  // First the user's attack is set against the rival's defence; then the pair is swapped.
  EXPECT_THAT(lit(), ElementsAre(true, false, false, true));
  game.WaitForText("But beware");
  EXPECT_THAT(lit(), ElementsAre(false, true, true, false));
  game.WaitForText("the outcome");
  game.Run(1);
  game.Screenshot("tutorial_combat_outcome");
  game.RunUntil("the next step begins", [&] { return user.Current() == AttackPlayer; });
  // The handle turns empty once the pop-up has been destroyed.
  EXPECT_FALSE(popUp);
}

TEST_F(TutorialMatch, SurrenderStoresALossAndTakesTheHintsAway) {
  GoTo(AttackKeeper);
  game.Tap("OptionsButton");
  game.Tap("Buttons/Surrender");
  game.Run(3);
  // Results are sent as text: "-1" for this loss, and "1" for the win in the next test.
  EXPECT_EQ(Stored("result"), "-1");
  EXPECT_EQ(Stored("rivalID"), "-1");
  EXPECT_FALSE(user.IsPointing());
  EXPECT_FALSE(Find<UIOverlayKVQ>());
  game.Tap("GoHome/Button");
  game.WaitForScene("Home");
}

TEST_F(TutorialMatch, CanFinishOnTheGoalAndStoresOneResult) {
  // Set before the game is launched, which GoTo does.
  game.GetBackend().OverrideConfig("config_tutorial_finish_on_goal", 1);
  const EventRecorder ended(TutorialEventManager::TutorialEnded);
  const EventRecorder scores(OnboardingEventManager::GameTutorialResult);
  GoTo(AttackPlayer);
  user.Obey();
  user.Obey();
  game.AcceptOverlay("what a goal");
  // Ends the match by hand on top of the goal's own ending. The counts of one below show that the
  // second ending adds nothing.
  Gm().EndGame();
  game.Run(3);
  EXPECT_EQ(ended.Count(), 1);
  EXPECT_THAT(scores.Calls(), ElementsAre(std::tuple("1-0")));
  EXPECT_EQ(game.Network().Count("Matches/storeMatchResult"), 1);
  EXPECT_EQ(Stored("result"), "1");
  EXPECT_EQ(Stored("rivalID"), "-1");
}

TEST_F(TutorialMatch, ASecondHalfDealsAgainAndIsBegunByTheRival) {
  game.GetBackend().OverrideConfig("config_tutorial_second_half", 1);
  user.Begin();
  // Shortens the match to four turns a side. The turns left are set together with the limit
  // because the match has already begun.
  Gm().maxTurns = Gm().userTurnsLeft = Gm().remoteTurnsLeft = 4;
  user.ObeyUntil(PlayerFree);
  PassUntil([] { return Gm().isSecondHalfStarted; });
  EXPECT_EQ(user.Current(), SecondHalf);
  EXPECT_EQ(Gm().turnNumber, 10);
  EXPECT_EQ(MatchDriver::Hand().AllCards().size(), 5);
  // Each half asks the backend for a start of its own.
  EXPECT_EQ(game.Network().Count("Matches/startMatch"), 2);
  PassUntil([] { return Gm().gameEnded; });
  EXPECT_EQ(Gm().turnNumber, 17);
}

TEST_F(TutorialMatch, TheRivalIsNotTheLastMatchsOpponent) {
  RemotePlayer::RemoteName = "Kestrel";  // As an earlier match leaves it.
  user.Begin();
  game.Run(1);
  EXPECT_FALSE(game.Shows("KESTREL"));
  EXPECT_EQ(RivalChat::instance->userName->text, "Rival");

  // Nor does it wear the face that a new user starts with, in the match or after it.
  EXPECT_NE(RivalChat::instance->facebookPhoto->sprite, Find<UserChat>()->facebookPhoto->sprite);
  user.ObeyUntil(AttackKeeper);
  game.Tap("OptionsButton");
  game.Tap("Buttons/Surrender");
  game.Run(3);
  const auto end = Find<FinalScreenManager>();
  EXPECT_NE(end->rivalPhoto->sprite, end->userPhoto->sprite);
  game.Screenshot("tutorial_end");
}

TEST_F(TutorialMatch, TheRivalPlaysOnlyCheapPlayers) {
  GoTo(PlayerFree);
  // The recorders are made after the guided part, so they count only what is played freely.
  const EventRecorder plays(GameEventManager::PlayedCard);
  const EventRecorder skills(GameEventManager::PlayerSkillPlayed);
  PassUntil([] {
    // Checked at every user turn, because a token may be gone again by the end of the match.
    for (const auto& token : MatchDriver::Row(Side::Rival)) EXPECT_LE(token->data->mana, 3);
    return Gm().gameEnded;
  });
  EXPECT_GT(plays.Count(), 0);
  EXPECT_EQ(skills.Count(), 0);
  EXPECT_EQ(Gm().turnNumber, 14);
}

// A finger may come before the pointer hand: in the pause after a step, or while the next hint
// appears. Such a gesture counts, or the step goes on showing its hint and the hand.
TEST(TutorialGestures, EarlyOnesCountOrAreAskedForAgain) {
  using Recorder = EventRecorder<TutorialSequenceType, int>;
  std::map<int, TutorialDriver::Gesture> shown;  // By the step's place in the list.
  {
    // The block destroys this game before the next ones are made, as they share static state such
    // as the pointer hand's instance.
    GameDriver game;
    TutorialDriver user{game};
    const Recorder started(TutorialEventManager::TutorialSequenceStarted);
    user.Begin();
    while (user.Current() != PlayerFree) {
      // The newest step's place is the number of starts less one, so Welcome is 0. Steps without a
      // gesture leave gaps in the map.
      if (TutorialDriver::IsPointing()) shown[started.Count() - 1] = TutorialDriver::ShownGesture();
      user.Obey();
      game.RunUntil("the tutorial asks again",
                    [&] { return TutorialDriver::IsAsking() || user.Current() == PlayerFree; });
    }
  }
  // A gesture missed in the recording would otherwise go untested without notice, since the loop
  // below tries only the steps in the map.
  ASSERT_EQ(shown.size(), 10);

  struct Finger {
    float after;  // The previous step's end.
    float hold;
    int slide;        // Frames.
    bool letsGoBack;  // Where it pressed.
  };
  // Three quick slides come at different moments of the pause. The fourth finger presses at 0.5
  // seconds and holds on until 1.5 before it slides, and the last one presses and lets go in the
  // same place.
  for (const Finger finger : {Finger{0.3f, 0, 4, false},
                              {0.9f, 0, 4, false},
                              {1.4f, 0, 4, false},
                              {0.5f, 1, 30, false},
                              {1.7f, 0, 1, true}}) {
    SCOPED_TRACE(finger.after);
    GameDriver game;
    TutorialDriver user{game};
    const Recorder ended(TutorialEventManager::TutorialSequenceEnded);
    user.Begin();
    for (int step = 0; step < 15; ++step) {
      // Ends are counted from the start of the game: step 0 is over at one end, step 1 at two.
      const auto isOver = [&] { return ended.Count() > step; };
      if (shown.contains(step)) {
        game.Run(finger.after);
        const TutorialDriver::Gesture gesture = shown.at(step);
        user.Make({gesture.from, finger.letsGoBack ? gesture.from : gesture.to}, finger.hold,
                  finger.slide);
        // Within 3 seconds the early gesture has either ended the step, or the hand and an overlay
        // are both there to ask again. A step left with neither would strand the user.
        game.RunUntil(
            fmt::format("step {} counts the gesture or asks for it again", step),
            [&] { return isOver() || (TutorialDriver::IsPointing() && Find<UIOverlayKVQ>()); }, 3);
      }
      while (!isOver()) {
        game.RunUntil("the step asks", [&] { return isOver() || TutorialDriver::IsAsking(); });
        // The step can end during the wait. Obeying then would answer the next step before its
        // early finger has been tried.
        if (!isOver()) user.Obey();
      }
    }
  }
}

}  // namespace
}  // namespace kv

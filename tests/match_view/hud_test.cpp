/*
 * Plays matches against an idle rival and checks what the display around the pitch tells the user:
 * mana, turns, clock, score, alerts and card previews. Tests about the course of a match begin
 * with StartMatch and a chosen number of turns, while those about a single element set up a bare
 * table instead. Much of what is read here is animated, so game time has to pass between an action
 * and its check, and several checks depend on how much.
 */
#include "match_view/hud/end_turn_button.h"
#include "match_view/hud/mana_bar.h"
#include "match_view/hud/number_sprites_helper.h"
#include "match_view/hud/preview_magic_card.h"
#include "match_view/hud/score_manager.h"
#include "match_view/hud/skill_info_element.h"
#include "match_view/hud/skill_info_pop_up.h"
#include "match_view/view_test.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace kv {

namespace {

class MatchHud : public ViewTest {
protected:
  // A bar's length is its x scale, so dividing by the scale of one point turns it back into mana:
  // three times kScalePerMana reads as 3.
  static float Points(Handle<Object> bar) { return bar->localScale.x / ManaBar::kScalePerMana; }

  void ExpectMana(int current, int maximum) {
    const auto bar = Find<ManaBar>();
    EXPECT_NEAR(Points(bar->imagenMover), current, 0.05);
    EXPECT_NEAR(Points(bar->imagenLevel), maximum, 0.05);
    // The maximum's label carries the slash itself, so the two texts join to something like "2/3".
    EXPECT_EQ(TextOf("Mana/Current") + TextOf("Mana/Maximum"),
              fmt::format("{}/{}", current, maximum));
  }

  std::string Clock() { return TextOf("Clock/Minutes") + ":" + TextOf("Clock/Seconds"); }
};

TEST_F(MatchHud, TheManaBarFollowsTheUsersManaThroughBothHalves) {
  StartMatch(5, true);
  while (!Gm().gameEnded) {
    // The second half also opens with a hand to accept, and turns can only be passed once that is
    // done.
    if (Gm().IsHalfTime()) match.KeepHand();
    game.Run(0.6f);
    SCOPED_TRACE(Gm().turnNumber);
    if (Gm().IsUserTurn()) {
      ExpectMana(Gm().userPlayer->GetMaxMana(), Gm().userPlayer->GetMaxMana());
    } else {
      // During the rival's turn the user's bar must be empty, whatever its maximum has grown to.
      EXPECT_NEAR(Points(Find<ManaBar>()->imagenMover), 0, 0.05);
    }
    Pass();
  }
}

TEST_F(MatchHud, OnlyTheUsersPlaysSpendManaAndTheLastOneLightsTheButton) {
  match.SetUpTable();
  while (Gm().userPlayer->GetMaxMana() < 3 || !Gm().IsUserTurn()) {
    // Cards drawn on the way are thrown away, so that only the two given below can be played.
    MatchDriver::Hand().DestroyAllCards();
    Pass();
  }
  match.ClearTable();
  const auto give = [this](int cost) -> Card& {
    const CardRef card = MakePlayerCard(1, 1);
    card->mana = cost;
    return match.Give(card);
  };
  // The costs 1 and 2 add up to the maximum of 3 exactly: the bar must go from 3 to 2 to 0, and
  // only the last step may make the turn ready to end.
  Card& first = give(1);
  Card& second = give(2);
  Find<EndTurnButton>()->ChangeButton(nullptr);
  EventRecorder ready(GameEventManager::CanEndTurn);

  // A token on the rival's side must not cost the user anything, which is why 2 of 3 is still
  // expected after the first card.
  match.Place(Side::Rival, 1, 1);
  match.Play(first);
  ExpectMana(2, 3);
  EXPECT_EQ(ready.Count(), 0);
  match.Play(second);
  ExpectMana(0, 3);
  EXPECT_EQ(ready.Count(), 1);
  EXPECT_TRUE(IsShown("ReadyGlow"));
  game.Screenshot("turn_ready");

  match.EndTurn();
  game.Run(1);
  EXPECT_FALSE(IsShown("ReadyGlow"));
  EXPECT_FALSE(Find<EndTurnButton>()->endTurnButton->interactable);
  EXPECT_EQ(TextOf("EndTurnButton/Text"), "Rival's turn");
  // Ending the turn must not announce readiness a second time.
  EXPECT_EQ(ready.Count(), 1);
}

TEST_F(MatchHud, ACardPlayedWhileTheBarStillGrowsLeavesItEmptyNotInsideOut) {
  match.SetUpTable();
  game.Run(1);
  ManaBar& bar = *Find<ManaBar>();
  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart);
    bar.imagenMover->localScale.x = 40;  // Not yet one point long.
    bar.RestaMana(1, 2, 2, restart);
    game.Run(0.6f);
    // Taking a whole point from a bar shorter than one would make its scale negative and draw it
    // mirrored. It has to stop at 1 instead, whether or not the last argument is set.
    EXPECT_EQ(bar.imagenMover->localScale.x, 1);
  }
}

TEST_F(MatchHud, TheBannerAndItsCuesAnnounceEachOfTheUsersTurns) {
  StartMatch(3);
  PassUntilUserTurn();
  game.Run(1);
  EXPECT_FALSE(IsShown("TurnBanner/Banner"));
  const auto pass = [this] {
    // Take also empties what it returns, so this drops older sounds and leaves only the cues
    // raised by passing the turn.
    sounds.Take("Match");
    match.PassTurn();
    const Clips cues = sounds.Take("Match");
    game.Run(0.6f);
    return cues;
  };

  EXPECT_EQ(pass(), Clips{"endturn"});
  EXPECT_FALSE(IsShown("TurnBanner/Banner"));
  // With three turns a side, the four passes lead to the rival, the user's second turn, the rival
  // again and the user's last. The count includes the turn being played, hence "2 Turns left" here
  // and the singular on the last one.
  EXPECT_EQ(pass(), Clips{"yourturn"});
  EXPECT_EQ(TextOf("Banner/Content/Text"), "Your turn");
  EXPECT_EQ(TextOf("Turns/Count") + " " + TextOf("Turns/Caption"), "2 Turns left");
  game.Screenshot("turn_banner");
  EXPECT_EQ(pass(), Clips{"endturn"});
  EXPECT_EQ(pass(), Clips{"lastturn"});
  EXPECT_EQ(TextOf("Banner/Content/Text"), "Last turn");
  EXPECT_EQ(game.Widget("Scoreboard/Turns").Get<Image>()->color, ScoreManager::criticalColor);
  EXPECT_EQ(TextOf("Turns/Count") + " " + TextOf("Turns/Caption"), "1 Turn left");
  game.Screenshot("last_turn");
  game.Run(1.5f);
  EXPECT_FALSE(IsShown("TurnBanner/Banner"));
}

TEST_F(MatchHud, TheClockSpreadsOneHalfOverNinetyMinutes) {
  StartMatch(7);
  Pass();
  // Seven turns a side share 90 minutes, a little over six each, so the first pass shows 06.
  EXPECT_EQ(TextOf("Clock/Minutes"), "06");
  while (Gm().turnNumber < 13) Pass();
  EXPECT_EQ(TextOf("Clock/Minutes"), "78");
  Pass();
  game.Run(3);
  // The last pass goes from 78 straight to 90, further than one turn's share, so the final whistle
  // sets the minutes itself.
  EXPECT_EQ(Clock(), "90:01");
}

TEST_F(MatchHud, HalfTimeStopsAtFortyFiveAndClearsThePitch) {
  StartMatch(2, true);
  FillRows();
  // Handles, not references, because the figures are destroyed at half time. A handle whose object
  // is gone tests false, which the last check relies on.
  const Handle<Object> home = MatchDriver::Row(Side::User).at(0)->GetObject();
  const Handle<Object> away = MatchDriver::Row(Side::Rival).at(0)->GetObject();
  const float x = home->Position().x;
  while (!Gm().IsHalfTime()) Pass();
  game.Run(0.1f);
  EXPECT_EQ(TextOf("Clock/Minutes"), "45");
  EXPECT_EQ(TextOf("Turns/Count"), "2");
  // The two teams leave on opposite sides: the user's x falls while the rival's grows.
  EXPECT_LT(home->Position().x, x);
  EXPECT_GT(away->Position().x, x);
  game.Screenshot("half_time");
  game.Run(1.5f);
  EXPECT_FALSE(home || away);
}

TEST_F(MatchHud, AGoalIsCelebratedAndThenCounted) {
  match.SetUpTable();
  PlayerToken& striker = match.Place(Side::User, 10, 3);
  match.Settle();
  match.Hold(striker, MatchDriver::At(*Gm().remoteKeeper));
  game.Release();
  // Frame by frame, so that each stage of the swell can be seen to end on its own size.
  std::vector<float> sizes;
  // Steps at 30 frames a second and notes the size of the score after each one, so 0.5 seconds
  // gives 15 samples.
  const auto watch = [&](float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
      game.Frames();
      sizes.push_back(game.Widget("Home/Well/Score").localScale.x);
    }
  };
  watch(0.5f);
  EXPECT_EQ(TextOf("Home/Well/Score"), "0");
  watch(1.1f);
  EXPECT_EQ(TextOf("Home/Well/Score"), "1");
  EXPECT_TRUE(IsShown("Celebration"));
  game.Screenshot("goal");
  watch(2.6f);
  EXPECT_FALSE(IsShown("AnnouncementCanvas/Goal"));
  EXPECT_EQ(game.Widget("Home/Well/Score").localScale, Vec3(1));
  const auto score = Find<ScoreManager>();
  // Some frame must show exactly scaleSize, and the largest size must be exactly emphasisSize, so
  // no stage of the swell may overshoot or stop short of its end.
  EXPECT_GE(std::ranges::count(sizes, score->scaleSize), 1);
  EXPECT_EQ(std::ranges::max(sizes), score->emphasisSize);

  // The event carries only the player, so the score it should display has to be set beforehand.
  Gm().remotePlayer->score = 2;
  GameEventManager::GoalEvent(*Gm().remotePlayer);
  game.Run(1.5f);
  EXPECT_EQ(TextOf("Rival/Well/Score"), "2");
  EXPECT_FALSE(IsShown("Celebration"));
}

TEST_F(MatchHud, TheLastSecondsOfATurnAreCountedDownAroundTheButton) {
  // Has to come before the match starts. Short turns bring the countdown within the few seconds
  // this test runs.
  game.GetBackend().OverrideConfig("config_turntime", 15);
  StartMatch(7);
  PassUntilUserTurn();
  game.Widget("HurryUp");
  game.Run(1);
  game.Screenshot("hurry_up");
  game.Run(4);
  EXPECT_NEAR(Gm().countDownUser->fillAmount, 0.55, 0.05);
  game.Screenshot("countdown");
}

TEST_F(MatchHud, AlertsComeOneAtATime) {
  match.SetUpTable();
  GameEventManager::CantAttackTauntEvent();
  game.Run(2);
  GameEventManager::CantAttackDizzyEvent();
  // The second alert was raised while the first was still up, so it is dropped. Nothing shows 0.6
  // seconds later, which proves it was not queued either, and the same event is then accepted.
  EXPECT_TRUE(game.Shows("Taunt is in the way"));
  game.Screenshot("attack_alert");
  game.Run(0.6f);
  EXPECT_FALSE(IsShown("Alerts/Panel/Message"));
  GameEventManager::CantAttackDizzyEvent();
  game.Run(2);
  EXPECT_TRUE(game.Shows("only just come on"));
}

TEST_F(MatchHud, APressedTokenShowsItsOwnCardUntilItIsLetGo) {
  match.SetUpTable();
  const CardRef card = MakePlayerCard(3, 4);
  card->lvl = 7;
  Gm().RemotelyPlayCard(card, 0);
  PlayerToken& rival = *MatchDriver::Row(Side::Rival).at(0);
  // Changes the token on the pitch but not its card, so that the preview can be seen to show the
  // printed 4 and not the current 1.
  rival.data->defense = 1;
  const CardRef shot = MakeMagicCard(R"({"sk_damage":1,"target":5})");
  shot->lvl = 2;
  match.Play(match.GiveMagic(shot));
  EXPECT_EQ(TextOf("MagicPreview/Level/Text"), "Level 2");
  EXPECT_FALSE(IsShown("PlayerPreview"));
  game.Run(1.6f);
  EXPECT_FALSE(IsShown("MagicPreview"));
  // The last player card previewed is another one, of another level.
  const CardRef newcomer = MakePlayerCard(1, 1);
  newcomer->lvl = 3;
  match.Play(match.Give(newcomer));
  EXPECT_EQ(TextOf("PlayerPreview/Level/Text"), "Level 3");
  game.Run(3.1f);
  EXPECT_FALSE(IsShown("PlayerPreview"));

  game.Press(MatchDriver::At(rival));
  // Longer than the 3.1 seconds after which a played card's preview has gone: while the token is
  // held, it must stay.
  game.Run(4);
  EXPECT_EQ(TextOf("PlayerPreview/Level/Text"), "Level 7");
  EXPECT_EQ(Find<PreviewMagicCard>()->playerDefense()->text, "4");
  game.Screenshot("token_preview");
  game.Release();
  game.Run(0.2f);
  EXPECT_FALSE(IsShown("PlayerPreview"));
}

TEST_F(MatchHud, AHeldCardExplainsEachEffectFromTheTopDown) {
  match.SetUpTable();
  Card& card =
      match.Give(MakePlayerCard(2, 2, R"({"sk_taunt":1,"sk_haste":1,"sk_attack":2,"target":0})"));
  match.Settle();
  game.Press(MatchDriver::At(card));
  game.Run(1);
  std::vector<std::string> titles;
  // Higher than any row, so the first one passes. After that each row must lie below the one
  // before it.
  float above = 1000;
  for (const auto& row : Find<SkillInfoPopUp>()->elements) {
    titles.push_back(row->title->text);
    EXPECT_LT(row->GetObject().Position().y, above);
    above = row->GetObject().Position().y;
    // The title's own upward axis must still point up on the screen, so text that is turned upside
    // down fails.
    EXPECT_GT(row->title->GetObject().LocalToWorld().linear[1].y, 0);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Taunt", "Haste", "Attack boost"}));
  game.Screenshot("skill_info");
}

TEST_F(MatchHud, OnlySingleDigitsHaveAPicture) {
  match.SetUpTable();
  // A negative number falls back to the picture of 0, whereas 10 has no picture and throws.
  EXPECT_EQ(NumberSpritesHelper::GetRedNumberSprite(-3)->path, "MatchView/Digits/red_0");
  EXPECT_THROW(NumberSpritesHelper::GetNumberSprite(10), std::out_of_range);
}

}  // namespace

}  // namespace kv

/*
 * Plays the match's visual effects, by raising game events or by calling FXManager directly, and
 * reads back from the scene what shows, where it stands and how bright the stage is. The fixture
 * seats a table and looks up the FXManager before each of its tests, and the helpers depend on
 * both. Effects start, end and announce their end as game time passes, so the durations given to
 * Run are part of what is checked. The last test needs no table and only sets screen sizes.
 */
#include "match/skills/effects.h"

#include <gmock/gmock.h>

#include "match_view/effects/cube_pool_manager.h"
#include "match_view/effects/cube_projectyle.h"
#include "match_view/effects/fx_manager.h"
#include "match_view/effects/hit_fx.h"
#include "match_view/effects/throw_skill_particle.h"
#include "match_view/stage/camera_ratio.h"
#include "match_view/stage/camera_shake.h"
#include "match_view/stage/light_manager.h"
#include "match_view/stage/stadium_background_manager.h"
#include "match_view/view_test.h"
#include "platform/effects/light.h"
#include "scenes/kit/kit.h"

namespace kv {

namespace {

class MatchEffects : public ViewTest {
protected:
  void SetUp() override {
    match.SetUpTable();
    fx = Find<FXManager>();
  }

  static Vec3 Spot(float x, float y) { return {x, y, kStageDepth}; }
  static float StageLight() { return FindObject("Lights/Stage")->Get<Light>()->intensity; }

  // The names of the effects that are showing, and then those of the signs, figure by figure.
  std::vector<std::string> Playing() const {
    // The order is fixed: active children of the effects object first, then one entry per figure
    // in SkillSigns. Comparisons with a whole list therefore check order as well as content.
    std::vector<std::string> names;
    for (const auto& effect : fx->GetObject().Children()) {
      if (effect->IsActive()) names.push_back(effect->name);
    }
    for (const auto& mark : FindObject("SkillSigns")->Children()) {
      // The signs of one figure are joined into one string, so a figure with two reads
      // "+attack_boost+defense_boost". A figure without signs would still add an empty string, so
      // an empty result also proves that no figure is left under SkillSigns.
      std::string signs;
      for (const auto& sign : mark->FindChild("Signs")->Children()) signs += "+" + sign->name;
      names.push_back(signs);
    }
    return names;
  }

  static void Trigger(std::string_view skill, Vec3 position) {
    // Doubled braces are literal ones to fmt, so "sk_heal" becomes {"sk_heal":1}. The call to
    // at(0) throws if the skill yields no effect, which stops a misspelt key from passing as a
    // skill that shows nothing.
    const Skill parsed(Json::Parse(fmt::format(R"({{"{}":1}})", skill)));
    GameEventManager::CardSkillTriggeredEvent(*parsed.effectList.at(0), position);
  }

  Handle<FXManager> fx;
};

TEST_F(MatchEffects, EachSkillPlaysItsOwnEffectAndLeavesTheStageAsItWas) {
  struct Case {
    const char* skill;
    std::vector<std::string> playing;
    bool dims;
    // How many MagicAnimFinished events must have been raised by the time the effect is gone, 2.5
    // seconds after the trigger.
    int finishes;
  };
  // The overtime skills reuse the look of the plain boosts but are expected as "(Clone)" objects,
  // without dimming the stage. An impact dims it yet raises no finish event, so neither flag can
  // be derived from the other.
  for (const Case& c :
       {Case{"sk_attack", {"AttackBoost", "+attack_boost"}, true, 1},
        {"sk_defense", {"DefenseBoost", "+defense_boost"}, true, 1},
        {"sk_heal", {"Heal", "+heal"}, true, 1},
        {"sk_haste", {"Haste", "+haste"}, true, 1},
        {"sk_freeze", {"Freeze"}, true, 1},
        {"sk_taunt", {"Shield"}, true, 1},
        {"sk_damage", {"Impact"}, true, 0},
        {"sk_doublestrike", {"Impact", "+double_strike"}, true, 0},
        {"sk_attack_overtime", {"AttackBoost(Clone)", "+attack_over_time"}, false, 1},
        {"sk_defense_overtime", {"DefenseBoost(Clone)", "+defense_over_time"}, false, 1},
        {"sk_silence", {}, false, 0}}) {
    SCOPED_TRACE(c.skill);
    EventRecorder finished(GameEventManager::MagicAnimFinished);
    Trigger(c.skill, Spot(12, 14));
    game.Run(1);
    EXPECT_EQ(Playing(), c.playing);
    // Comparing two booleans checks both directions: a skill that dims must bring the light below
    // 0.3, and one that does not must keep it at 0.3 or more.
    EXPECT_EQ(StageLight() < 0.3f, c.dims);
    game.Run(1.5f);
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(StageLight(), Light::kFullStage);
    EXPECT_EQ(finished.Count(), c.finishes);
  }
}

TEST_F(MatchEffects, ASkillOnAWholeSideMarksEveryTokenWithAllOfItsEffects) {
  for (int i = 0; i < 2; ++i) match.Place(Side::User, 1, 1);
  match.Play(match.GiveMagic(MakeMagicCard(R"({"sk_attack":1,"sk_defense":1,"target":6})")));
  game.RunUntil(
      "the signs show", [] { return IsShown("Signs"); }, 1);
  // Both effects belong to one skill, so each of the two tokens must carry both signs in one
  // entry. Two separate entries per token would not match.
  EXPECT_THAT(Playing(), testing::Contains("+attack_boost+defense_boost").Times(2));
}

TEST_F(MatchEffects, AFightShowsItsImpactItsDamageAndTheFallen) {
  PlayerToken& attacker = match.Place(Side::User, 3, 5);
  PlayerToken& defender = match.Place(Side::Rival, 0, 2);
  match.Settle();
  match.Hold(attacker, MatchDriver::At(defender));
  game.Release();
  game.RunUntil(
      "the damage shows", [] { return static_cast<bool>(Find<HitFX>()); }, 1);
  game.Frames(4);
  // The number shown is the attacker's full 3, although the defender was placed with only 2 to
  // lose.
  EXPECT_TRUE(game.Shows("-3"));
  EXPECT_TRUE(IsShown("Impact"));
  game.Screenshot("fight");
  game.RunUntil(
      "the defender is sent off", [] { return IsShown("Death1"); }, 2);
  game.Run(2);
  EXPECT_TRUE(Playing().empty());
}

TEST_F(MatchEffects, ASecondImpactReplacesTheFirstAndAFifthDeathShowsNothing) {
  Trigger("sk_damage", Spot(-20, 14));
  game.Run(0.3f);
  Trigger("sk_damage", Spot(20, 14));
  game.Run(0.45f);
  // The first impact is now 0.75 seconds old and the second 0.45. The check below finds the second
  // one 0.7 seconds after its trigger, so the first would be visible here had it not been
  // cancelled.
  EXPECT_TRUE(Playing().empty());
  game.Run(0.25f);
  EXPECT_NEAR(game.Widget("Impact").Position().x, 20, 0.5);

  PlayerToken& token = match.Place(Side::Rival, 1, 1);
  // Lets the impact finish, so that the list below holds nothing but the deaths.
  game.Run(2);
  // The same token serves for all five events, as only the number of deaths matters here. Four
  // have an object to show and the fifth must pass without adding or replacing one.
  for (int i = 0; i < 5; ++i) GameEventManager::PlayerDeathEvent(token);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"Death1", "Death2", "Death3", "Death4"}));
}

TEST_F(MatchEffects, EffectsOnAWholeSideFindTheRightSide) {
  EventRecorder finished(GameEventManager::MagicAnimFinished);
  match.Place(Side::Rival, 1, 1);
  game.Run(2);
  // Takes the play method as a member pointer so that each effect goes through the same steps:
  // play, read the height before any time passes, then wait 2.5 seconds so that it is over before
  // the next one starts.
  const auto heightOf = [this](void (FXManager::*play)(bool), bool isRemote,
                               std::string_view name) {
    (*fx.*play)(isRemote);
    const float y = game.Widget(name).Position().y;
    game.Run(2.5f);
    return y;
  };
  // The rival's side has the larger y. With false as the argument, the shocks land up there, at
  // about 14 and above 30, while the boost and the area heal land below zero, on the user's side.
  // The keeper heal is called with true and so lands above 30.
  EXPECT_NEAR(heightOf(&FXManager::PlayAreaMagicFX, false, "FXCanvas/Shock"), 14, 1);
  EXPECT_GT(heightOf(&FXManager::PlayShockKeeperaMagicFX, false, "KeeperShock"), 30);
  EXPECT_GT(heightOf(&FXManager::PlayHealKeeperMagicFX, true, "KeeperHeal"), 30);
  EXPECT_LT(heightOf(&FXManager::PlayKeeperBoostMagicFX, false, "KeeperBoost"), -30);
  EXPECT_NEAR(heightOf(&FXManager::PlayAreaHealMagicFX, false, "AreaHeal"), -23, 2);
  GameEventManager::KeeperResetEvent(*Gm().userKeeper);
  GameEventManager::KeeperResetEvent(*Gm().remoteKeeper);
  game.Run(2.1f);
  // Five effects and two keeper resets give six finish events, so at least one of the seven raises
  // none.
  EXPECT_EQ(finished.Count(), 6);
}

TEST_F(MatchEffects, TheSpotStaysOnItsFirstTargetAndObeysTheEffectsSwitch) {
  LightManager& lights = *LightManager::instance;
  lights.closeLights(Spot(10, 0));
  lights.closeLights(Spot(-30, 0));
  // The second call came while the spot was already in use, so x must still be 10 and not -30.
  EXPECT_EQ(game.Widget("Lights/Spot").Position(), Vec3(10, 0, 74));
  game.Frames(2);
  game.PressKey(Key::W);
  game.Run(1);
  // Full light has to be back before the switch is turned off below, or the last check could not
  // tell an ignored key from lights that were still closed.
  EXPECT_EQ(StageLight(), Light::kFullStage);

  Config::SetEffectsState(false);
  game.PressKey(Key::Q);
  game.Run(1);
  EXPECT_EQ(StageLight(), Light::kFullStage);
}

TEST_F(MatchEffects, OverlappingShakesLeaveTheCameraAtRest) {
  Find<CameraShake>()->Shake(4);
  game.Run(0.3f);
  EXPECT_NE(Camera::Main().position, Vec3(0));
  Find<CameraShake>()->Shake(0);
  game.Run(0.4f);
  // The second shake began 0.3 seconds into the first, so at this point the two have overlapped.
  EXPECT_EQ(Find<CameraShake>()->magnitude, 2);
  game.Run(0.6f);
  // The comparison is exact: any offset left over from either shake would fail it.
  EXPECT_EQ(Camera::Main().position, Vec3(0));
}

TEST_F(MatchEffects, TheArcKeepsItsSegmentsEvenlySpaced) {
  CubePoolManager& arc = *MatchDriver::Board().arrowManager;
  arc.final = MatchDriver::Board().targetHead;
  // Stretches the arc along x from 0 to the given length and compares its segments, listed from
  // the far end back to the start. With n segments they sit at multiples of 1/(n+1): four give
  // 0.8, 0.6, 0.4 and 0.2, two give 2/3 and 1/3.
  const auto expectAfterStretchingTo = [&](float length, const std::vector<float>& progress) {
    arc.initial = Spot(0, 0);
    arc.final->SetPosition(Spot(length, 0));
    arc.Init();
    game.Frames(2);
    // The sizes must match before the loop indexes both lists. A failed ASSERT leaves only this
    // lambda, so the next stretch is still tried.
    ASSERT_EQ(arc.cubes.size(), progress.size());
    // Counts the segments in the scene too, so those of a longer stretch must be gone after a
    // shorter one: four, then two, then none.
    EXPECT_EQ(FindAll<CubeProjectyle>().size(), progress.size());
    for (std::size_t i = 0; i < progress.size(); ++i) {
      EXPECT_NEAR(arc.cubes[i]->percentCompleted, progress[i], 0.03);
    }
  };
  expectAfterStretchingTo(27, {0.8f, 0.6f, 0.4f, 0.2f});
  expectAfterStretchingTo(16, {2 / 3.0f, 1 / 3.0f});
  expectAfterStretchingTo(10, {});
  // The lambda set the start to x 0, yet with no room for a segment it has ended up on the target
  // at x 10.
  EXPECT_EQ(arc.initial, Spot(10, 0));
}

TEST_F(MatchEffects, TheArcFollowsAnAimAndGoesWithIt) {
  FillRows();
  match.Hold(*MatchDriver::Row(Side::User).at(3),
             MatchDriver::At(*MatchDriver::Row(Side::Rival).at(1)));
  game.Run(2);
  EXPECT_GT(FindAll<CubeProjectyle>().size(), 5U);
  game.Screenshot("aiming_arc");
  game.Release();
  game.Frames(2);
  // Letting go must remove every segment from the scene within two frames, not just hide the arc.
  EXPECT_TRUE(FindAll<CubeProjectyle>().empty());
}

TEST_F(MatchEffects, TheyAllShowAtTheirPeak) {
  FillRows();
  // With this switch off the stage keeps its full light, as the test of the spot checks, so the
  // pictures are not darkened.
  Config::SetEffectsState(false);
  const auto at = [](Side side, int place) {
    return MatchDriver::Row(side).at(place)->GetObject().Position();
  };
  Trigger("sk_attack", at(Side::User, 0));
  Trigger("sk_defense", at(Side::User, 1));
  Trigger("sk_heal", at(Side::User, 2));
  Trigger("sk_haste", at(Side::User, 3));
  fx->PlayFreezeMagicFX(at(Side::Rival, 0));
  fx->PlayShieldMagicFX(at(Side::Rival, 1));
  fx->PlayShockMagicFX(Gm().userKeeper->GetObject().Position());
  Trigger("sk_damage", at(Side::Rival, 2));
  fx->PlayHitFX(at(Side::Rival, 2), -4);
  fx->PlayPlayerSpawnFX(Spot(-36, -38));
  game.Run(0.5f);
  // Raised half a second after the others, so that these shorter moments are caught in the same
  // picture as the rest.
  GameEventManager::PlayerDeathEvent(*MatchDriver::Row(Side::Rival).at(3));
  GameEventManager::SkillPlayedEvent(Spot(0, -38), Spot(55, -20), {1, 0, 0, 1});
  GameEventManager::SkillPlayedEvent(Spot(0, -38), Spot(0, -38), {1, 0, 0, 1});
  game.Run(0.25f);
  // Two skills were played but the second starts and ends on the same spot, so only one particle
  // may exist.
  EXPECT_EQ(FindAll<ThrowSkillParticle>().size(), 1U);
  game.Screenshot("effects");
  game.Run(2);
  EXPECT_TRUE(Playing().empty());
  EXPECT_FALSE(Find<ThrowSkillParticle>());

  Trigger("sk_attack_overtime", at(Side::User, 0));
  Trigger("sk_defense_overtime", at(Side::User, 3));
  Trigger("sk_doublestrike", at(Side::Rival, 2));
  Trigger("sk_attack", at(Side::Rival, 0));
  Trigger("sk_defense", at(Side::Rival, 0));
  Trigger("sk_heal", Gm().remoteKeeper->GetObject().Position());
  game.Run(0.75f);
  game.Screenshot("effects_shared");
  game.Run(2);

  // Those that only a direct call plays: on a goalkeeper, on a whole side, or a plain boost.
  fx->PlayBoostMagicFX(at(Side::User, 1));
  fx->PlayAreaMagicFX(false);
  fx->PlayShockKeeperaMagicFX(false);
  fx->PlayKeeperBoostMagicFX(false);
  game.Run(0.85f);
  game.Screenshot("effects_keepers");
  game.Run(2.5f);
  EXPECT_TRUE(Playing().empty());
  fx->PlayAreaHealMagicFX(false);
  fx->PlayHealKeeperMagicFX(true);
  game.Run(0.85f);
  game.Screenshot("effects_heals");
  game.Run(2.5f);
  // As at the start of a second half.
  GameEventManager::KeeperResetEvent(*Gm().userKeeper);
  GameEventManager::KeeperResetEvent(*Gm().remoteKeeper);
  game.Run(0.6f);
  game.Screenshot("effects_restore");
  game.Run(2.5f);
  EXPECT_TRUE(Playing().empty());
}

TEST_F(MatchEffects, EveryDivisionHasItsStadium) {
  Object& holder = Find<StadiumBackgroundManager>()->GetObject();
  EXPECT_EQ(holder.Child(0).name, "Stadium_9(Clone)");
  Object& gallery =
      Instantiate({"Gallery", [](Object& root) {
                     Object& canvas = kit::AddCanvas(root, "Canvas", kit::order::kOverlay);
                     for (int i = 0; i < 9; ++i) {
                       // Lays nine pictures out in a three by three grid. For i = 0 the offset is
                       // (-1, 1) with picture 9, for i = 4 it is (0, 0) with picture 5, and for i
                       // = 8 it is (1, -1) with picture 1.
                       const Vec2 centre = Vec2(i % 3 - 1, 1 - i / 3) * kDesignSize / 3.0f;
                       kit::AddImage(canvas, "Stadium", kit::At(centre.x, centre.y, 427, 240),
                                     fmt::format("MatchView/Stadiums/{}", 9 - i))
                           .fit = Fit::Cover;
                     }
                   }});
  game.Frames();
  game.Screenshot("stadiums");
  gallery.Destroy();

  for (int division = 0; division <= 9; ++division) {
    // Emptied first, so that the count below reflects this load alone. Division 0 has no stadium
    // and must leave the holder empty.
    holder.DestroyChildren();
    holder.Get<StadiumBackgroundManager>()->LoadStadium(division);
    game.Frames();
    EXPECT_EQ(holder.ChildCount(), division == 0 ? 0 : 1);
  }
}

TEST(CameraRatio, AScreenNarrowerThanThreeToTwoIsATablets) {
  // The limit itself counts as a tablet: 1500 by 1000 is exactly 1.5 and gives true, while 1510 by
  // 1000 is 1.51 and gives false.
  for (const auto& [pixels, isTablet] : {std::pair{Vec2(1920, 1080), false},
                                         {Vec2(2400, 1080), false},
                                         {Vec2(1510, 1000), false},
                                         {Vec2(1024, 768), true},
                                         {Vec2(1500, 1000), true}}) {
    Screen::SetPixelSize(pixels);
    EXPECT_EQ(CameraRatio::isIpad(), isTablet) << pixels.x << "x" << pixels.y;
  }
}

}  // namespace

}  // namespace kv

/*
 * Builds the effects that play over tokens and goalkeepers and hands them to FXManager. A builder
 * is a function that fills an empty object with flashes, rings, particles and emblems from the
 * shared effect pieces; Blessing, KeeperBlessing and Arrival make such builders from their
 * arguments. AddBoardEffects puts the finished objects on one canvas and leaves them hidden, so
 * that showing one later plays it from its beginning. The thrown skill is handed over as a
 * template instead, and BuildHitNumber is a builder for a template used outside this canvas setup.
 */
#include "scenes/match_view/effects/board_effects.h"

#include "match_view/effects/fx_manager.h"
#include "match_view/effects/hit_fx.h"
#include "match_view/effects/throw_skill_particle.h"
#include "scenes/match_view/effects/effect_pieces.h"
#include "scenes/match_view/view_order.h"

namespace kv {

using namespace kit;

namespace {

constexpr Vec2 kOverHead{0, 78};
constexpr float kKeeperWidth = 170;
// Over the rival's goalkeeper a sign above the head would leave the screen.
constexpr Vec2 kBesideKeeper{-112, 36};

// Light, rings and a stream of `riser`s around a token. A skill brings its own sign.
Builder Blessing(Color color, std::string riser, std::string sign = {}, float width = 130,
                 Vec2 signAt = kOverHead) {
  // Everything is captured by value, since the builder outlives this call and its arguments.
  // `riser` is a bare name under MatchView/Effects, while `sign` is a full picture path; an empty
  // sign means no emblem.
  return [=](Object& effect) {
    AddFlash(effect, color.WithAlpha(0.8f), 2.2f * width, 1.2f);
    // With the usual width of 130 the flash is 286 across and the rings 234. Rings start 0.3 s
    // apart and take 0.6 s, so the third ends at 1.2 s, together with the flash.
    for (const float delay : {0.0f, 0.3f, 0.6f}) AddGroundRing(effect, color, 1.8f * width, delay);
    AddRisers(effect, EffectPicture(riser), color, width);
    if (!sign.empty()) AddEmblemPop(effect, RequirePicture(sign), signAt, 68);
  };
}

Builder KeeperBlessing(Color color, std::string riser, std::string sign) {
  return Blessing(color, std::move(riser), std::move(sign), kKeeperWidth, kBesideKeeper);
}

void BuildDefenseBoost(Object& effect) {
  Blessing(kSky, "Up")(effect);
  // AddEmblemPop leaves the picture untinted, so the bubble is coloured afterwards. It is added
  // last and then moved to the back, or it would cover the light and the rising arrows.
  Object& bubble = AddEmblemPop(effect, EffectPicture("Bubble"), {0, -4}, 200);
  bubble.Get<Image>()->color = kSky;
  bubble.MoveToBack();
}

void BuildHaste(Object& effect) {
  AddFlash(effect, kGold.WithAlpha(0.7f), 280, 1.2f);
  // Direction 0 with no cone sends every streak straight to the right. In 0.32 s a streak covers
  // about 179 to 256 units, so one that starts near x = -110 crosses the token before it vanishes.
  AddParticles(effect, "Wind", {-110, 10},
               {.sprite = EffectPicture("Streak"),
                .rate = 40,
                .loop = false,
                .lifetime = 0.32f,
                .speed = {560, 800},
                .size = {70, 130},
                .shape = EmitterShape::Box,
                .area = {30, 150},
                .direction = 0,
                .cone = 0,
                .palette = {kGold, kWhite}});
  AddPuffs(effect, {-60, -40}, {30, 10}, {26, 44}, kWhite);
}

void BuildFreeze(Object& effect) {
  AddFlash(effect, kSky, 320, 1.2f);
  AddGroundRing(effect, kWhite, 260);
  // Twelve flakes burst out at once and about five more follow in half a second. The last is born
  // at 0.5 s and lives 0.9 s, so the flakes are gone at 1.4 s, when the ice emblem has faded.
  AddParticles(effect, "Flakes", {0, 14},
               {.sprite = EffectPicture("Snowflake"),
                .rate = 10,
                .bursts = {{0, 12}},
                .duration = 0.5f,
                .loop = false,
                .lifetime = 0.9f,
                .speed = {140, 300},
                .size = {20, 40},
                .spin = {-200, 200},
                .gravity = {0, -90},
                .drag = 2.2f});
  AddEmblemPop(effect, EffectPicture("Ice"), {0, 30}, 200);
}

void BuildShield(Object& effect) {
  AddFlash(effect, kGold, 300, 1.2f);
  // The delay of 0.2 s makes the ring start at the moment the shield below reaches its smallest
  // scale, as if the shield had struck the ground.
  AddGroundRing(effect, kGold, 280, 0.2f);
  AddSparks(effect, kGold, 10, 420);
  Object& shield =
      AddImage(effect, "Shield", At(0, 14, 150, 150), "MatchView/Effects/Shield").GetObject();
  // The shield shrinks from 2.4 to slightly under its size, settles at 0.32 s and holds until 1 s.
  // Fading starts at 0.9 s, just before it grows again, so it seems to dissolve outwards.
  Animate(shield,
          Clip(1.4f)
              .Scale(shield, {{0, 2.4f}, {0.2f, 0.92f, Ease::In}, {0.32f, 1}, {1, 1}, {1.4f, 1.3f}})
              .Opacity(shield, {{0, 0}, {0.12f, 1}, {0.9f, 1}, {1.4f, 0}}));
}

void BuildShock(Object& effect) {
  AddFlash(effect, kViolet, 340, 0.5f);
  AddSparks(effect, kViolet, 14, 620);
  AddEmblemPop(effect, EffectPicture("Bolt"), {6, 50}, 190, 0.5f);
}

void BuildImpact(Object& effect) {
  AddFlash(effect, kOrange, 340, 0.6f);
  AddSparks(effect, kGold, 16, 700);
  AddEmblemPop(effect, EffectPicture("Blast"), {0, 0}, 180, 0.45f);
  // One ball is knocked up and to the left and falls back under gravity. At exactly 120 degrees it
  // peaks about 61 units up after 0.3 s and is about 97 below its start when its 0.8 s are over.
  AddParticles(effect, "Ball", {0, 0},
               {.sprite = RequirePicture("Icons/Ball"),
                .bursts = {{0, 1}},
                .loop = false,
                .lifetime = 0.8f,
                .speed = 460,
                .size = 50,
                .spin = 720,
                .direction = 120,
                .cone = 40,
                .gravity = {0, -1300}});
}

// `side` is the colour of the arriving token's side. The sparkles are mixed halfway to white so
// that they stand out against the flash and ring of the same colour.
Builder Arrival(Color side) {
  return [=](Object& effect) {
    AddFlash(effect, side.WithAlpha(0.7f), 260, 0.5f);
    AddGroundRing(effect, side, 320);
    AddGroundRing(effect, kWhite, 240, 0.1f);
    AddPuffs(effect, {0, -62}, {130, 20}, {24, 42}, kWhite);
    AddRisers(effect, RequirePicture("Kit/Sparkle"), Lerp(side, kWhite, 0.5f));
  };
}

// A sending-off: the token vanishes in smoke under a red card.
void BuildDeath(Object& effect) {
  // Back on the board's plane, where the token is seen to have stood.
  Object& cloud = AddBox(effect, "Cloud", Sized(0, 0));
  // The division turns the lift from world units into canvas pixels. All pieces hang under the
  // empty cloud object, so this one offset moves them together; a piece added to `effect` itself
  // would stay at the lifted depth.
  cloud.localZ = FXManager::kDeathLift / kUnitsPerPixel;
  AddPuffs(cloud, {0, -10}, {50, 60}, {60, 100}, Color::Hex(0xE4EAFF));
  AddSparks(cloud, kRed, 8, 420);
  // The tilt lasts because the emblem's clip animates scale and opacity but not rotation.
  AddEmblemPop(cloud, EffectPicture("RedCard"), {0, 16}, 92, 1).localRotation = RotationZ(-14);
}

// A particle starts white, is `hot` at a fifth of its life and `cool` at three fifths. The last
// key keeps the hue of `cool` and drops its alpha alone, so the tail fades without changing
// colour.
Gradient Trail(Color hot, Color cool) {
  return {{0, kWhite}, {0.2f, hot}, {0.6f, cool}, {1, cool.WithAlpha(0)}};
}

void BuildThrow(Object& root) {
  auto& skill = root.Add<ThrowSkillParticle>();
  skill.green = Trail(kBoosted, kGreen);
  skill.orange = Trail(kGold, kRed);
  skill.blue = Trail(kSky, kBlue);
  Object& trail = root.AddChild("Trail");
  trail.anchoredPosition.y = ThrowSkillParticle::kDrop;
  // World space leaves the discs where they were born while the object flies on, which is what
  // draws a trail; in local space they would travel along with it. At 320 a second, living 0.3 to
  // 0.55 s, roughly 100 to 175 exist at once. No colour is set here, as the three gradients go to
  // ThrowSkillParticle.
  trail.Add<ParticleSystem>(ParticleSettings{.sprite = RequirePicture("Kit/Disc"),
                                             .rate = 320,
                                             .lifetime = {0.3f, 0.55f},
                                             .speed = {10, 90},
                                             .size = {16, 42},
                                             .sizeOverLife = {{0, 1}, {1, 0, Ease::Out}},
                                             .space = ParticleSpace::World},
                            view_order::kEffects);
}

}  // namespace

void AddBoardEffects(Object& scene) {
  Object& canvas = AddCanvas(scene, "FXCanvas", view_order::kEffects);
  const auto add = [&canvas](std::string name, Builder build) -> Object& {
    return Hidden(AddFromTemplate(canvas, {std::move(name), std::move(build)}));
  };
  auto& fx = canvas.Add<FXManager>();
  fx.attackBoostMagicFX = add("AttackBoost", Blessing(kOrange, "Up"));
  fx.defenseBoostMagicFX = add("DefenseBoost", BuildDefenseBoost);
  fx.boostMagicFX = add("Boost", Blessing(kViolet, "Up", "Skills/boost"));
  fx.keeperBoostFX = add("KeeperBoost", KeeperBlessing(kGold, "Up", "Skills/boost"));
  fx.healMagicFX = add("Heal", Blessing(kBoosted, "Plus"));
  fx.keeperHealMagicFX = add("KeeperHeal", KeeperBlessing(kBoosted, "Plus", "Icons/Heart"));
  // The width of 420 spreads one effect over a whole group: the flash becomes 924 across and the
  // rings 756, and the number of risers grows in proportion.
  fx.areaHealMagicFX = add("AreaHeal", Blessing(kBoosted, "Plus", "Skills/heal", 420));
  fx.resetKeeperRedMagicFX = add("ResetRed", KeeperBlessing(kAwaySide, "Plus", "Icons/Refresh"));
  fx.resetKeeperBlueMagicFX = add("ResetBlue", KeeperBlessing(kSky, "Plus", "Icons/Refresh"));
  fx.hasteMagicFX = add("Haste", BuildHaste);
  fx.freezeFX = add("Freeze", BuildFreeze);
  fx.shieldMagicFX = add("Shield", BuildShield);
  fx.shockMagicFX = add("Shock", BuildShock);
  fx.keeperShockMagicFX = add("KeeperShock", [](Object& effect) {
    AddFlash(effect, kRed, 380, 0.5f);
    AddSparks(effect, kOrange, 18, 700);
    AddEmblemPop(effect, EffectPicture("Fireball"), {0, 0}, 170, 0.5f);
  });
  fx.attackPlayerFX = add("Impact", BuildImpact);
  fx.playerSpawnFX = add("ArrivalBlue", Arrival(kHomeSide));
  fx.playerSpawnRedFX = add("ArrivalRed", Arrival(kAwaySide));
  // One effect object can play in one place at a time, so four equal copies allow up to four
  // tokens to vanish at once.
  fx.deathPlayerFX = add("Death1", BuildDeath);
  fx.deathPlayer2FX = add("Death2", BuildDeath);
  fx.deathPlayer3FX = add("Death3", BuildDeath);
  fx.deathPlayer4FX = add("Death4", BuildDeath);
  // Unlike the fields above, this one receives a name and a builder rather than a hidden object,
  // so nothing is built here.
  fx.projectileFX = {"SkillThrow", BuildThrow};
}

void BuildHitNumber(Object& root) {
  auto& hit = root.Add<HitFX>();
  hit.anim = AddImage(root, "Badge", At(44, 0, 92, 92), "MatchView/Effects/HitBadge");
  // The number is a child of the badge, so it grows, rises and fades with it. It is created
  // without words; `hit.amount` is the handle through which they are set.
  hit.amount = AddText(*hit.anim, "Amount", Stretch(12), kScore.Sized(42));
  Object& badge = hit.anim->GetObject();
  // The badge springs past its size, settles at 0.3 s and keeps rising while it fades from 0.9 s.
  // FinishAnimation is called at the clip's very end, so change 1.2 in all its places together, or
  // the number is cut off or lingers unseen.
  Animate(root, Clip(1.2f)
                    .Scale(badge, {{0, 0.2f}, {0.15f, 1.35f, Ease::Out}, {0.3f, 1}})
                    .Y(badge, {{0, 14}, {1.2f, 50, Ease::Out}})
                    .Opacity(badge, {{0.9f, 1}, {1.2f, 0}})
                    .Call(1.2f, Bind(hit, &HitFX::FinishAnimation)));
}

}  // namespace kv

/*
 * Builds a pop-up that plays a sample duel between two fixed fighters, one stage at a time.
 * AddDuel makes the two sides and the effects between them, and AddStages then gives each stage a
 * clip that switches and moves those parts. The integer "step" picks the stage, and both the
 * accept button and the end of each clip call changeStepforCombat. The overlay is also handed each
 * side's filter, attack and defence.
 */
#include "scenes/tutorial/combat_pop_up.h"

#include "core/pictures/card_image_helper.h"
#include "platform/base/log.h"
#include "scenes/core/overlays.h"
#include "scenes/core/speaker.h"
#include "scenes/kit/kit.h"
#include "tutorial/ui_overlay_combat.h"

namespace kv {

using namespace kit;
using enum UIOverlayCombat::Stage;

namespace {

constexpr float kArenaHeight = 270;
constexpr float kSideX = 215;
constexpr Vec2 kStatPlace{66, -70};  // Of the defence; the attack mirrors it.
constexpr float kStatSize = 76;

// Time to read each stage. The button moves on sooner.
constexpr std::array<float, kOver> kStageSeconds{9, 6, 6, 0.5f, 0.6f, 5};

struct Fighter {
  int portrait;
  int attack;
  int defence;
  float x;
  const char* jersey;
  Color tint;
};
// These numbers settle the outcome: 3 against a defence of 3 leaves the rival 0, while 2 against 4
// leaves the user 2. StageClip fades the rival and AddDuel puts the red card on its side, so new
// numbers must still have the rival lose.
constexpr Fighter kUsers{2, 3, 4, -kSideX, "PlayerImages/jersey_home", kHomeSide};
// The rival Lark of the first match, with its numbers there.
constexpr Fighter kRivals{1, 2, 3, kSideX, "PlayerImages/jersey_away", kAwaySide};

struct Side {
  Object& object;
  Object& figure;
  Object& attack;
  Object& defence;
  Object& filter;
  Object& wound;   // The lowered defence and the damage.
  Object& strike;  // Its attack, flying at the other's defence.
};

struct Duel {
  Side user;
  Side rival;
  Object& versus;
  Object& flash;
  Object& redCard;
};

// The name also picks the picture under "Icons/", so it must match one there.
Object& AddStat(Object& parent, const std::string& name, Vec2 at, int value, Color tint = kWhite) {
  const TagParts emblem = AddEmblem(parent, name, At(at.x, at.y, kStatSize, kStatSize),
                                    "Icons/" + name, std::to_string(value));
  emblem.label.color = tint;
  return emblem.object;
}

// Face and shirt share one place so that they line up, and the common parent lets StageClip fade
// the whole figure at once.
Object& AddFigure(Object& side, const Fighter& fighter) {
  Object& figure = AddBox(side, "Figure");
  const Place portrait = At(0, 18, 137, 184);
  AddImage(figure, "Base", At(0, -60, 172, 94), "PlayerImages/base_1");
  AddImage(figure, "Face", portrait).sprite = CardImageHelper::GetPlayerSprite(fighter.portrait);
  AddImage(figure, "Shirt", portrait, fighter.jersey);
  return figure;
}

// Sits on the defence emblem as its child, so the lowered number covers the old one.
Object& AddWound(Object& defence, int left, int damage) {
  Object& wound = AddBox(defence, "Wound");
  AddStat(wound, "Defence", {0, 0}, left, kDamaged);
  Object& number = AddText(wound, "Damage", At(14, 62, 90, 60), kScore.Tinted(kDamaged),
                           fmt::format("-{}", damage))
                       .GetObject();
  Animate(number, PopIn(number));
  return Hidden(wound);
}

Object& AddStrike(Object& arena, const Fighter& from, const Fighter& to) {
  Object& strike = AddBox(arena, "Strike");
  Object& arrow = AddIcon(strike, "Arrow", Sized(84, 84),
                          from.x < to.x ? "Icons/ArrowRight" : "Icons/ArrowLeft", kGold)
                      .GetObject();
  Animate(arrow, Pulse(arrow, 1.15f));
  Object& ball = AddStat(strike, "Attack", {0, 0}, from.attack);
  const float low = kStatPlace.y;
  // Flies from the attacker's own attack emblem to the other's defence: from -281 to 281 for the
  // user, and from 149 to -149 for the rival. The ball is unseen from 1.5 to 2 seconds, a pause
  // before the loop repeats.
  Animate(ball, Clip(2)
                    .Loop()
                    .X(ball, {{0.3f, from.x - kStatPlace.x}, {1.3f, to.x + kStatPlace.x}})
                    .Y(ball, {{0.3f, low}, {0.8f, 80, Ease::Out}, {1.3f, low, Ease::In}})
                    .Scale(ball, {{1.3f, 1}, {1.5f, 1.6f, Ease::Out}})
                    .Opacity(ball, {{0.2f, 0}, {0.3f, 1}, {1.3f, 1}, {1.5f, 0}}));
  return Hidden(strike);
}

// The pop-up's logic counts on six children, of which the filter is the last.
Side AddSide(Object& arena, Object& strikes, const Fighter& self, const Fighter& other) {
  Object& side = AddBox(arena, "Side", At(self.x, 0, 232, 232));
  AddImage(side, "Tile", Stretch(), "Kit/Rounded", self.tint.WithAlpha(0.55f));
  AddGlow(side, "Glow", Stretch(), kWhite.WithAlpha(0.35f));
  Object& figure = AddFigure(side, self);
  Object& attack = AddStat(side, "Attack", kStatPlace * Vec2(-1, 1), self.attack);
  Object& defence = AddStat(side, "Defence", kStatPlace, self.defence);
  Object& filter =
      AddImage(side, "Filter", Stretch(), "Kit/Rounded", kVeil.WithAlpha(0.62f)).GetObject();
  // The wound goes under the defence and the strike under another parent, so neither adds to the
  // side's six children.
  return {side,
          figure,
          attack,
          defence,
          filter,
          AddWound(defence, self.defence - other.attack, other.attack),
          AddStrike(strikes, self, other)};
}

// The strikes come after the sides, so a flying ball passes over both. Moving the user's attack to
// the index of its defence makes it the fifth child, just before the filter; the rival's fifth
// child stays its defence.
Duel AddDuel(Object& body) {
  Object& arena = AddWell(body, "Arena", AlongTop(0, kArenaHeight));
  arena.MoveToBack();  // Behind the coach.
  Object& sides = AddBox(arena, "Sides");
  Object& strikes = AddBox(arena, "Strikes");
  const Duel duel{
      .user = AddSide(sides, strikes, kUsers, kRivals),
      .rival = AddSide(sides, strikes, kRivals, kUsers),
      .versus = AddIcon(arena, "Versus", Sized(80, 80), "Icons/Ball").GetObject(),
      .flash = AddGlow(arena, "Flash", Sized(420, 420), kGold).GetObject(),
      .redCard = AddIcon(arena, "RedCard", At(kSideX, 24, 96, 108), "Tokens/red_card").GetObject()};
  // The first stage leaves each side's fifth child over its filter.
  duel.user.attack.SetSiblingIndex(duel.user.defence.SiblingIndex());
  Animate(duel.redCard, PopIn(duel.redCard, 0.3f));
  return duel;
}

// Stages may be skipped, so each of them sets all that any of them changes.
void Arrange(Clip& clip, const Side& side, int stage, float direction) {
  // For the user, home is -215, drawn back is -245 and the lunge reaches -100; the rival mirrors
  // this. The clash starts where the wind-up ended, so the side does not jump.
  const float home = -direction * kSideX;
  const float drawnBack = home - direction * 30;
  Keys x{{0, home}};
  if (stage == kWindUp) x.push_back({0.4f, drawnBack});
  if (stage == kClash)
    x = {{0, drawnBack}, {0.15f, -direction * 100, Ease::In}, {0.5f, home, Ease::Out}};
  clip.X(side.object, x)
      .Active(side.filter, {{0, stage == kAttack || stage == kDefence}})
      .Active(side.wound, {{0, stage == kOutcome}});
}

Clip StageClip(const Duel& duel, int stage) {
  // The lengths are indexed by stage number, so their order must follow the enum, and each must
  // outlast the keys of its stage.
  Clip clip(kStageSeconds.at(stage));
  Arrange(clip, duel.user, stage, 1);
  Arrange(clip, duel.rival, stage, -1);
  // The flash peaks at 0.15, just when Arrange brings the sides closest.
  return clip.Active(duel.user.strike, {{0, stage == kAttack}})
      .Active(duel.rival.strike, {{0, stage == kDefence}})
      .Active(duel.versus, {{0, stage == kIntroduction}})
      .Active(duel.redCard, {{0, stage == kOutcome}})
      .Opacity(duel.flash, {{0.1f, 0}, {0.15f, stage == kClash ? 1.0f : 0}, {0.5f, 0}})
      .Opacity(duel.rival.figure, {{0.3f, 1}, {0.9f, stage == kOutcome ? 0.3f : 1}});
}

void AddStages(UIOverlayCombat& overlay, const Duel& duel) {
  auto& animator = overlay.GetObject().Add<Animator>();
  // kOver is the number of stages and gets no clip of its own.
  for (int stage = kIntroduction; stage < kOver; ++stage) {
    const std::string name = fmt::format("Stage{}", stage);
    Clip clip = StageClip(duel, stage);
    animator.AddState(
        name, clip.Call(clip.Length(), Bind(overlay, &UIOverlayCombat::changeStepforCombat)));
    animator.AnyState().OnInteger("step", stage, name);
  }
}

}  // namespace

void BuildCombatPopUp(Object& root) {
  auto& overlay = root.Add<UIOverlayCombat>();
  const PopupParts popup =
      MakeSpeakerPopup(overlay, {900, 620}, {"overlays", "combat_title", "HOW DUELS WORK"});
  overlay.mouthAnimator = MouthOf(popup.body);
  overlay.btnAccept->AddClick(overlay, &UIOverlayCombat::changeStepforCombat);
  AddCloseButton(popup.frame).OnClick(overlay, &UIOverlayKVQ::Close);
  // Keeps the speech below the arena and above the button, with room on the left for the speaker.
  Stretch(kSpeakerRoom, kArenaHeight + kGap, 0, kButtonHeight + kGap)
      .ApplyTo(*popup.body.FindChild("Speech"));

  const Duel duel = AddDuel(popup.body);
  overlay.usersFilter = duel.user.filter;
  overlay.usersattack = duel.user.attack;
  overlay.usersdefence = duel.user.defence;
  overlay.remotesFilter = duel.rival.filter;
  overlay.remotesattack = duel.rival.attack;
  overlay.remotesdefence = duel.rival.defence;
  AddStages(overlay, duel);
}

}  // namespace kv

// The stage on which a box drops, rattles, bursts open and gives up its rewards.
#include "economy/opening/box_open_animation.h"
#include "economy/opening/sound_hooks.h"
#include "platform/effects/particle_system.h"
#include "platform/ui/modal.h"
#include "scenes/economy/economy_parts.h"

namespace kv {
namespace {

using namespace kit;

// The box stands on its pivot: first in the middle, then aside to make room for the rewards.
constexpr Vec2 kBoxSize{504, 432};
// The box's pivot is its lower edge, so these are the points where its foot stands, not its
// centre.
constexpr Vec2 kBoxLanding{0, -300};
constexpr Vec2 kBoxAside{-430, -290};
// Burst ends at this size, and Toss and FadeOut start from it. They must share the value, or the
// box would jump in size between two states.
constexpr float kAsideScale = 0.8f;
constexpr Vec2 kRewardPlace{-40, 30};

// What the clips move, gathered so that each clip builder takes one argument. The members are
// references, so everything must exist before a Props can be made.
struct Props {
  Object& holder;
  Object& stage;
  Object& box;
  Object& closed;
  Object& bursting;
  Object& open;
  Object& light;
  Object& flash;
  Object& counter;
  ParticleSystem& dust;
  ParticleSystem& confetti;
  ParticleSystem& fountain;
};

// Belongs to the stage, so the dust stays on the floor while the box moves. It does not play by
// itself: Drop starts it at the moment of impact.
ParticleSystem& AddDust(Object& stage) {
  return AddBox(stage, "Dust", At(kBoxLanding.x, kBoxLanding.y + 60, 0, 0))
      .Add<ParticleSystem>(ParticleSettings{.bursts = {{0, 26}},
                                            .loop = false,
                                            .playOnEnable = false,
                                            .lifetime = {0.4f, 0.8f},
                                            .speed = {200, 520},
                                            .size = {60, 120},
                                            .area = {320, 30},
                                            .outward = true,
                                            .drag = 3,
                                            .startColor = kSky.WithAlpha(0.45f)});
}

// One burst of `count` pieces at time 0, without a loop. It leaves playOnEnable alone, which
// AddConfetti switches off because the Burst clip plays that emitter itself.
ParticleSettings Confetti(int count, std::vector<Color> palette) {
  return {.sprite = RequirePicture("Kit/Confetti"),
          .bursts = {{0, count}},
          .loop = false,
          .lifetime = {1.1f, 2},
          .speed = {400, 1200},
          .size = {14, 26},
          .rotation = {0, 360},
          .spin = {-500, 500},
          .gravity = {0, -900},
          .drag = 1.4f,
          .palette = std::move(palette)};
}

// The emitter stands at y -80, which is 220 above the landing point and so about the middle of the
// box, 432 high, from which the pieces fly.
ParticleSystem& AddConfetti(Object& stage) {
  ParticleSettings settings = Confetti(110, {kGold, kSky, kGreen, kRed, kViolet, kWhite});
  settings.playOnEnable = false;
  settings.cone = 130;
  return AddBox(stage, "Confetti", At(0, -80, 0, 0)).Add<ParticleSystem>(std::move(settings));
}

// Has a rate instead of a burst, so it keeps flowing while the open box is shown. It hangs under
// "Open", which Drop and Rattle keep inactive. No start colour is given here, as the Burst clip
// sets it to gold at its first moment.
ParticleSystem& AddFountain(Object& open) {
  return AddBox(open, "Fountain", At(0, -10, 0, 0))
      .Add<ParticleSystem>(ParticleSettings{.sprite = RequirePicture("Kit/Sparkle"),
                                            .rate = 26,
                                            .lifetime = {0.8f, 1.5f},
                                            .speed = {200, 420},
                                            .size = {30, 66},
                                            .shape = EmitterShape::Box,
                                            .area = {220, 10},
                                            .cone = 36,
                                            .sizeOverLife = {{0, 0.4f}, {0.3f, 1}, {1, 0.2f}}});
}

// Builds the backdrop for a reward of one rarity, centred on the reward's place, and returns it
// hidden for the logic to show. Rays and glow share the "Light" object so that PopIn scales them
// as one, without touching the confetti or the twinkles.
Object& AddRarityShow(Object& stage, std::string name, Color color, int confetti) {
  Object& show = AddBox(stage, std::move(name), At(kRewardPlace.x, kRewardPlace.y, 0, 0));
  Object& light = AddBox(show, "Light");
  AddRays(light, "Rays", Sized(900, 900), color.WithAlpha(0.8f));
  AddGlow(light, "Glow", Sized(640, 720), color);
  Animate(light, PopIn(light));
  AddBox(show, "Burst").Add<ParticleSystem>(Confetti(confetti, {color, kWhite}));
  AddTwinkles(show, Sized(520, 560), color, 24);
  return Hidden(show);
}

// Builds the box in layers and gives the logic its handles on the way. The light comes first in
// the box so that it shines from behind the pictures. The counter is a child of the box and
// therefore follows it aside and shrinks with it.
Props AddProps(Object& holder, Object& stage, BoxOpenAnimation& logic) {
  ParticleSystem& dust = AddDust(stage);
  Object& box = AddBox(stage, "Box", Sized(kBoxSize.x, kBoxSize.y).Pivot(anchor::kBottom));
  Object& light = AddBox(box, "Light");
  AddRays(light, "Rays", Sized(820, 820), kGold.WithAlpha(0.55f));
  AddGlow(light, "Glow", Sized(620, 560), kGold.WithAlpha(0.7f));
  logic.box1 = AddImage(box, "Closed", Stretch());
  logic.box2 = AddImage(box, "Bursting", Stretch());
  // The fountain sits between the back and the front picture, so the sparkles seem to rise from
  // inside the box. Another order would put them behind it or across its face.
  Object& open = AddBox(box, "Open");
  logic.box3_1 = AddImage(open, "Back", Stretch());
  logic.part = AddFountain(open);
  logic.box3_2 = AddImage(open, "Front", Stretch());

  Image& counter = AddImage(box, "ItemsLeft", At(168, -128, 84, 84), "Kit/Badge");
  logic.itemsLeftText = AddText(counter, "Text", Stretch(10), kScore.Sized(46));
  ParticleSystem& confetti = AddConfetti(stage);
  // Belongs to the holder and not the stage, so it covers the whole stage and stays put when Drop
  // shakes it.
  Object& flash = AddSolid(holder, "Flash", Stretch(), kWhite).GetObject();
  // Filled by position, so the order must match Props. Several neighbours are plain Object
  // references, and the compiler would accept two of them swapped. The logic's handles are read
  // here and must have been set above.
  return {holder,   stage,      box,   logic.box1->GetObject(), logic.box2->GetObject(),
          open,     light,      flash, counter.GetObject(),     dust,
          confetti, *logic.part};
}

// Most tracks have a key at 0 because the same objects serve every opening, and the last one left
// the box open, lit, shrunken and aside. These keys put it back before the holder has faded in.
Clip Drop(const Props& props) {
  // Ties the end of the fall, the straightening, the shake of the stage and the dust together. The
  // squash keys around it, 0.28 and 0.37, are written out and must be moved by hand if this
  // changes.
  constexpr float kImpact = 0.3f;
  return Clip(0.7f)
      .Opacity(props.holder, {{0, 0}, {0.15f, 1}})
      .Opacity(props.flash, {{0, 0}})
      .Opacity(props.light, {{0, 0}})
      .Scale(props.counter, {{0, 0}})
      .Active(props.closed, {{0, true}})
      .Active(props.bursting, {{0, false}})
      .Active(props.open, {{0, false}})
      .Rotate(props.box, {{0, -10}, {kImpact, 0}})
      .Move(props.box, {{0, kBoxLanding + Vec2(0, 800)}, {kImpact, kBoxLanding, Ease::In}})
      .ScaleX(props.box, {{0.28f, 0.88f}, {0.37f, 1.25f}, {0.52f, 0.94f}, {0.7f, 1}})
      .ScaleY(props.box, {{0.28f, 1.14f}, {0.37f, 0.74f}, {0.52f, 1.08f}, {0.7f, 1}})
      .Y(props.stage, {{kImpact, 0}, {0.34f, -14}, {0.42f, 8}, {0.5f, 0}})
      .Call(kImpact, Bind(props.dust, &ParticleSystem::Play));
}

// Ever harder, until it crouches for the burst.
Clip Rattle(const Props& props) {
  // Ten shakes of 0.07 seconds end at 0.7, before the closing key at 0.78. Twelve would end at
  // 0.84, and the keys would no longer be in order of time.
  constexpr int kShakes = 10;
  constexpr float kShakeSeconds = 0.07f;
  Keys angles{{0, 0}};
  for (int i = 1; i <= kShakes; ++i) {
    // The swing grows with each step and changes side: -0.7 degrees at 0.07 seconds, 1.4 at 0.14,
    // and so on up to 7 at 0.7.
    const auto step = static_cast<float>(i);
    angles.push_back({step * kShakeSeconds, (i % 2 == 0 ? 0.7f : -0.7f) * step});
  }
  // Brings the box upright again before the clip ends, as Burst starts from an angle of 0.
  angles.push_back({0.78f, 0});
  return Clip(0.85f)
      .Rotate(props.box, std::move(angles))
      .Opacity(props.light, {{0, 0}, {0.7f, 1}})
      .Active(props.closed, {{0, true}, {0.35f, false}})
      .Active(props.bursting, {{0, false}, {0.35f, true}})
      .ScaleX(props.box, {{0, 1}, {0.65f, 1.06f}, {0.85f, 1.22f}})
      .ScaleY(props.box, {{0, 1}, {0.65f, 1.06f}, {0.85f, 0.8f}});
}

// A skip can cut Rattle short at any point, so the pictures and the angle are set outright at time
// 0 and not taken as Rattle would have left them. The first reward is asked for only at the very
// end, when the box has reached its place aside.
Clip Burst(const Props& props, BoxOpenAnimation& logic) {
  constexpr float kLength = 0.8f;
  return Clip(kLength)
      .Opacity(props.flash, {{0, 0.9f}, {0.3f, 0, Ease::Out}})
      .Opacity(props.light, {{0.4f, 1}, {kLength, 0.35f}})
      .Active(props.closed, {{0, false}})
      .Active(props.bursting, {{0, false}})
      .Active(props.open, {{0, true}})
      .Rotate(props.box, {{0, 0}})
      .ScaleX(props.box, {{0, 0.9f}, {0.3f, 1.05f}, {0.45f, 1}, {kLength, kAsideScale}})
      .ScaleY(props.box, {{0, 1.3f}, {0.3f, 0.97f}, {0.45f, 1}, {kLength, kAsideScale}})
      .Move(props.box, {{0.45f, kBoxLanding}, {kLength, kBoxAside}})
      .Scale(props.counter, {{0.2f, 0}, {0.5f, 1, Ease::OutBack}})
      .Call(0, [fountain = Handle(props.fountain)] { fountain->startColor = kGold; })
      .Call(0, Bind(props.confetti, &ParticleSystem::Play))
      .Call(kLength, Bind(logic, &BoxOpenAnimation::OpenFirstReward));
}

Clip Toss(const Props& props) {
  // The factors are relative to the size aside. With 1.12 and 0.92 the width runs 0.896, 0.736,
  // 0.8, while the height does the opposite, so the box seems to keep its volume.
  const auto squash = [](float first, float second) -> Keys {
    return {{0, kAsideScale * first}, {0.12f, kAsideScale * second}, {0.35f, kAsideScale}};
  };
  return Clip(0.35f)
      .ScaleX(props.box, squash(1.12f, 0.92f))
      .ScaleY(props.box, squash(0.85f, 1.14f))
      .Scale(props.counter, {{0, 1}, {0.1f, 1.4f}, {0.3f, 1}});
}

// Drop leads to Rattle and Rattle to Burst by themselves. Burst has no successor: the box then
// waits for "next_reward", which tosses, or "fadeout", which can both come in any state.
void AddStates(const Props& props, BoxOpenAnimation& logic) {
  constexpr float kFadeSeconds = 0.35f;
  auto& animator = props.holder.Add<Animator>();
  animator.AddState("Drop", Drop(props)).AddHook<SoundBoxFall>().Then("Rattle");
  animator.AddState("Rattle", Rattle(props)).OnTrigger("skip", "Burst").Then("Burst");
  animator.AddState("Burst", Burst(props, logic)).AddHook<SoundBoxOpen>();
  animator.AddState("Toss", Toss(props));
  // CloseAnimation is called at the last moment of the fade, so the logic closes up when nothing
  // can be seen any more.
  animator.AddState("FadeOut",
                    FadeOut(props.holder, kFadeSeconds)
                        .Scale(props.box, {{0, kAsideScale}, {kFadeSeconds, 0.3f, Ease::In}})
                        .Call(kFadeSeconds, Bind(logic, &BoxOpenAnimation::CloseAnimation)));
  animator.AnyState().OnTrigger("next_reward", "Toss").OnTrigger("fadeout", "FadeOut");

  // Shared by a tap anywhere on the holder and by the Modal, so both act alike. Of the states
  // above, Rattle is the one that answers "skip".
  const Action hurry = [opening = Handle(logic), box = Handle(animator)] {
    opening->HideAllRewards();
    box->SetTrigger("skip");
  };
  props.holder.Add<Button>().AddClick(hurry);
  props.holder.Add<Modal>(hurry);
}

void AddAnnouncement(Object& stage, BoxOpenAnimation& logic) {
  Label& label = AddText(stage, "Announcement", At(kRewardPlace.x, 0, 700, 70),
                         kScore.Upper().Tinted(kBoosted));
  label.GetObject().Add<Group>();
  logic.upgradeText = Hidden(label.GetObject());
  // Both heights lie above the rewards, whose place is at y 30. The 0 in the label's own place is
  // neither of them.
  logic.upgradeInitialY = 230;
  logic.upgradeFinalY = 290;
}

}  // namespace

// The root stays active and carries the listener, while the logic lives on the hidden holder below
// it. The logic is added before the rest because the builders fill in its fields as they go.
void AddBoxOpening(Object& layer) {
  Object& root = AddBox(layer, "BoxOpening");
  Object& holder = Hidden(AddBox(root, "OpeningHolder"));
  auto& logic = holder.Add<BoxOpenAnimation>();
  root.Add<BoxOpenListener>().holder = logic;

  AddImage(holder, "Backdrop", Stretch(), "Boxes/stage").fit = Fit::Cover;
  Object& stage = AddBox(holder, "Stage", Sized(kScreenWidth, kScreenHeight));
  // The logic names these by colour and the objects by rarity: blue is rare, green epic and yellow
  // legendary. They are added before the box and the reward panels, so they lie behind both.
  logic.blueParticles = AddRarityShow(stage, "Rare", Color::Hex(0x20C0EB), 30);
  logic.greenParticles = AddRarityShow(stage, "Epic", Color::Hex(0x0BD3A4), 70);
  logic.yellowParticles = AddRarityShow(stage, "Legendary", kGold, 160);
  const Props props = AddProps(holder, stage, logic);
  // Rewards start 190 above the foot of the box aside, at (-430, -100). The box is about 346 high
  // there, so they come from inside it.
  AddRewardPanels(stage, logic, kBoxAside + Vec2(0, 190), kRewardPlace);
  AddAnnouncement(stage, logic);

  Label& hint = AddText(holder, "Hint", Bottom(0, 20, 500, 30), kLabel,
                        {"box_open", "tap_to_skip", "Tap to continue"});
  Animate(hint, Pulse(hint.GetObject()));
  AddStates(props, logic);
}

}  // namespace kv

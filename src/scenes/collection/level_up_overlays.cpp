/*
 * Builds two hidden overlays, for player and magic cards, that play the same timed celebration.
 * BuildOverlay lays out the scenery, the card and the captions, collects handles to the moving
 * parts in Pieces, and makes a clip from them that also calls the logic at set times.
 * AddCardLevelUpOverlays then wires the parts in which the two kinds differ and gives each overlay
 * to a listener. The parts must exist before the clip is made, because the clip takes its handles
 * at that moment.
 */
#include "scenes/collection/level_up_overlays.h"

#include "collection/level_up/card_level_up_animation.h"
#include "collection/level_up/level_up_listeners.h"
#include "core/sections/swipe_lock.h"
#include "platform/effects/particle_system.h"
#include "scenes/kit/card_face.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

// The timeline: the copies drain into the card, it bursts into its new level, the button arrives.
constexpr float kDrainStart = 0.5f;
// The drain thus lasts one second, and 0.6 seconds remain after the burst for the rest to spring
// into place.
constexpr float kBurst = 1.5f;
constexpr float kEnd = 2.1f;

constexpr float kCardY = 46;

// Filled by the three builders and read by the clip. It lives only as long as BuildOverlay runs,
// so a callback must copy the handle it needs and not refer to this struct.
struct Pieces {
  Handle<Object> card, rays, flash, title, level, copies, reward, button;
  Handle<ParticleSystem> confetti;
};

void AddScenery(CardLevelUpAnimation& logic, Pieces& pieces, Color accent) {
  AddBackdrop(logic);
  logic.BgImage =
      AddImage(logic, "Pattern", Stretch(), "Collection/RisingPattern", accent.WithAlpha(0.09f));
  logic.BgImage->fit = Fit::Tile;
  AddGlow(logic, "Light", At(0, kCardY, 820, 820), accent.WithAlpha(0.45f));
  // A box of no size at the card's centre, so that scaling it makes the rays grow out of that
  // point.
  pieces.rays = AddBox(logic, "Shine", At(0, kCardY, 0, 0));
  AddRays(*pieces.rays, "Rays", Sized(900, 900), kGold.WithAlpha(0.55f));
  // One burst of 90 pieces that neither repeats nor starts when the overlay appears; the clip
  // calls Play at kBurst.
  pieces.confetti =
      AddBox(logic, "Confetti", At(0, kCardY, 0, 0))
          .Add<ParticleSystem>(ParticleSettings{.sprite = RequirePicture("Kit/Confetti"),
                                                .bursts = {{0, 90}},
                                                .loop = false,
                                                .playOnEnable = false,
                                                .lifetime = {1.2f, 2.2f},
                                                .speed = {400, 1100},
                                                .size = {12, 24},
                                                .rotation = {0, 360},
                                                .spin = {-400, 400},
                                                .gravity = {0, -420},
                                                .drag = 1.4f,
                                                .palette = {kGold, kSky, kBoosted, kRed, kWhite}});
}

CardView AddCard(CardLevelUpAnimation& logic, Pieces& pieces, CardLayout layout) {
  // The clip turns and scales this box, so the face inside keeps its own size and place.
  pieces.card = AddBox(logic, "Card", At(0, kCardY, 0, 0));
  const CardView face = AddCardFace(*pieces.card, layout, 240);
  // Only what both kinds of card use is wired here; the caller takes the rest from the returned
  // view.
  logic.playerName = face.name;
  logic.energy = face.mana;
  logic.rarityBorder = face.borderCard;
  logic.rarityBG = face.rarityBG;
  return face;
}

void AddCaptions(CardLevelUpAnimation& logic, Pieces& pieces) {
  // The ribbon is returned as its label, so the parent is taken in order to scale the whole ribbon
  // and not just the words.
  pieces.title = AddRibbon(logic, "Title", At(0, 290, 520, 84), Tone::Gold,
                           {"lineups", "level_up", "Level up!"})
                     .GetObject()
                     .Parent();

  pieces.level = AddPanel(logic, "Level", At(0, -178, 250, 62), Surface::Dark);
  logic.levelBG = AddImage(*pieces.level, "Tint", Stretch(5), "Kit/Rounded");
  logic.level = AddText(*pieces.level, "Text", Stretch(kGap, 0, kGap, 0), kTitle.Sized(36));

  const BarParts bar = AddBar(logic, "Copies", At(0, -246, 300, 38), Tone::Green);
  AddIcon(bar.object, "Icon", Left(-30, 0, 54, 54), "Icons/Cards");
  pieces.copies = bar.object;
  logic.imageAmount = bar.fill;
  logic.amountText = bar.label;

  // Lies almost where the copies bar is, at -242 against -246. The clip turns that bar off at the
  // burst, before the reward grows in.
  const IconText reward =
      AddIconText(logic, "Reward", At(0, -242, 360, 44), "Icons/Level", kTitle.Tinted(kSky));
  pieces.reward = reward.object;
  logic.experienceText = reward.label;

  // One press runs both handlers.
  pieces.button = AddButton(logic, "Continue", At(0, -308, 280, kButtonHeight), Tone::Gold,
                            {"lineups", "continue", "CONTINUE"})
                      .OnClick(logic, &CardLevelUpAnimation::ContinueButton)
                      .OnClick(logic, &CardLevelUpAnimation::continueAnim)
                      .object;
  // Added last, so that the flash lies over everything else in the overlay.
  pieces.flash = AddSolid(logic, "Flash", Stretch(), kWhite).GetObject();
}

void AddDrain(Clip& clip, CardLevelUpAnimation& logic, const Pieces& pieces) {
  constexpr int kTicks = CardLevelUpAnimation::numTicks;
  // The one extra interval keeps the last tick clear of the burst. If there were 9 ticks, each
  // would take 0.1 seconds: they would fall at 0.6 to 1.4, and the burst at 1.5.
  constexpr float kTickLength = (kBurst - kDrainStart) / (kTicks + 1);
  Keys tremble{{kDrainStart, 0}};
  for (int tick = 1; tick <= kTicks; ++tick) {
    const float time = kDrainStart + kTickLength * static_cast<float>(tick);
    clip.Call(time, Bind(logic, &CardLevelUpAnimation::DecreaseCardAmount));
    // The card swings to alternate sides, and further each time: -0.7 at tick 1, 1.4 at tick 2,
    // -2.1 at tick 3.
    tremble.push_back({time, 0.7f * static_cast<float>(tick % 2 == 0 ? tick : -tick)});
  }
  tremble.push_back({kBurst, 0});
  // The bar runs empty at the very moment of the last tick, so that the picture and the counted
  // amount finish together.
  clip.Rotate(pieces.card, tremble)
      .Drive([bar = logic.imageAmount](float left) { bar->fillAmount = left; },
             {{kDrainStart, 1}, {kBurst - kTickLength, 0, Ease::Linear}})
      .Active(pieces.copies, {{0, true}, {kBurst, false}});
}

// The button is inactive until 1.8 seconds, so it cannot be pressed before the new level is in
// place. It has its full size at 2.05, just before the clip ends.
Clip Celebration(CardLevelUpAnimation& logic, const Pieces& pieces) {
  // Holds the scale at 0 until `at`, then brings it to 1 within a quarter of a second, with a
  // small overshoot.
  const auto springsIn = [](float at) { return Keys{{at, 0}, {at + 0.25f, 1, Ease::OutBack}}; };
  Clip clip(kEnd);
  AddDrain(clip, logic, pieces);
  // The new data goes in at the burst, when the flash is at its strongest, so the change of
  // numbers is masked.
  return clip.Call(kBurst, Bind(logic, &CardLevelUpAnimation::UpdateWithNewData))
      .Call(kBurst, [confetti = pieces.confetti] { confetti->Play(); })
      .Call(kEnd, Bind(logic, &CardLevelUpAnimation::AnimationDidFinish))
      .Scale(pieces.card, {{0, 0.3f},
                           {0.35f, 1, Ease::OutBack},
                           {kBurst, 0.88f},
                           {kBurst + 0.1f, 1.25f, Ease::Out},
                           {kBurst + 0.4f, 1}})
      .Opacity(*pieces.flash, {{kBurst - 0.1f, 0}, {kBurst, 0.85f}, {kBurst + 0.3f, 0}})
      .Scale(pieces.level, {{kBurst, 1}, {kBurst + 0.12f, 1.4f}, {kBurst + 0.35f, 1}})
      .Scale(pieces.rays, springsIn(kBurst))
      .Scale(pieces.title, springsIn(kBurst))
      .Scale(pieces.reward, springsIn(kBurst + 0.15f))
      .Scale(pieces.button, springsIn(kBurst + 0.3f))
      .Active(pieces.button, {{0, false}, {kBurst + 0.3f, true}});
}

// Returns the card, whose picture and numbers differ between the two overlays.
CardView BuildOverlay(CardLevelUpAnimation& logic, Color accent, CardLayout layout) {
  Object& object = Hidden(logic.GetObject());
  logic.cg = object.Add<Group>();
  object.Add<SwipeLock>();
  // All three builders must run before Celebration, which uses every handle in here as well as the
  // bar fill that AddCaptions gives to the logic.
  Pieces pieces;
  AddScenery(logic, pieces, accent);
  const CardView face = AddCard(logic, pieces, layout);
  AddCaptions(logic, pieces);

  auto& animator = object.Add<Animator>();
  animator.AddState("LevelUp", Celebration(logic, pieces)).OnTrigger("ExitAnimation", "Exit");
  // The ExitAnimation trigger leads here from LevelUp. This clip changes nothing but the card's
  // scale, down to 0.4 in half a second.
  animator.AddState("Exit", Clip(0.5f).Scale(pieces.card, {{0, 1}, {0.5f, 0.4f, Ease::In}}));
  return face;
}

}  // namespace

void AddCardLevelUpOverlays(Object& layer) {
  auto& player = AddBox(layer, "PlayerLevelUp").Add<PlayerLevelUpAnimation>();
  const CardView portrait = BuildOverlay(player, kSky, CardLayout::Full);
  player.face = portrait.face;
  player.attack = portrait.attack;
  player.defense = portrait.defense;
  // The listener sits on the layer and not on the overlay, which starts hidden, and reaches the
  // overlay through `holder`.
  layer.Add<PlayerLevelUpListener>().holder = player;

  auto& magic = AddBox(layer, "MagicLevelUp").Add<MagicLevelUpAnimation>();
  const CardView illustration = BuildOverlay(magic, kViolet, CardLayout::Full);
  // A magic card has its picture and two texts where a player card has a face, an attack and a
  // defense.
  magic.face = illustration.magicCardBG;
  magic.description = illustration.description;
  magic.improvedText = illustration.otherDescription;
  layer.Add<MagicLevelUpListener>().holder = magic;
}

}  // namespace kv

/*
 * Builds two mirrored sides with a clash and a pointer between them, then one clip for each side
 * that may kick off. The trigger already names the winner, so the spin only acts out a settled
 * draw. Presentation serves both cases, with the winner passed as the first side. VersusController
 * receives the pictures and labels to fill and is called back for the sounds.
 */
#include "scenes/match_view/screens/versus_screen.h"

#include "match_view/interludes/versus_controller.h"
#include "platform/audio/sound_source.h"
#include "scenes/match_view/effects/effect_pieces.h"

namespace kv {

using namespace kit;

namespace {

using Versus = VersusController;

constexpr float kSeconds = 4.5f;
constexpr float kClash = 0.35f;
constexpr float kSpinStart = 1;
constexpr float kSpinEnd = 2.7f;
// The ball stops at 2.7 and the exit begins at 4.15, which leaves 1.45 seconds to read the result.
constexpr float kExit = kSeconds - 0.35f;
constexpr float kOffScreen = 1300;
// Must be whole, or the pointer stops away from the chosen side.
constexpr float kTurnsOfTheBall = 5;

struct Side {
  Object& object;
  float sign;  // -1 on the left.
  Image& picture;
  Label& name;
  Label& division;
  Object& kickOff;
};

Side AddSide(Object& screen, std::string name, float sign, std::string_view half) {
  Object& side = AddBox(screen, std::move(name));
  // Half of 1204 around 518 reaches 84 past the centre, so the two halves overlap by 168 at rest.
  // Moved out by kOffScreen, the inner edge is 1216 from the centre.
  AddImage(side, "Half", At(sign * 518, 0, 1204, 1000), half);
  Object& card = AddBox(side, "Card", At(sign * 350, 60, 0, 0));
  AddRays(card, "Rays", Sized(600, 600), kWhite.WithAlpha(0.3f));
  Image& picture = AddAvatar(card, "Avatar", Sized(240, 240));
  Label& label = AddText(card, "Name", At(0, -168, 440, 64), kScore);
  Label& division = AddPill(card, "Division", At(0, -228, 230, 44), Tone::Navy).label;
  AddRibbon(card, "KickOff", At(0, 170, 340, 72), Tone::Gold, {"match", "kicks_off", "Kicks off"});
  // Looked up by the name given just above, so both must change together. It pops in when a clip
  // shows it.
  Object& kickOff = Hidden(*card.FindChild("KickOff"));
  Animate(kickOff, PopIn(kickOff));
  return {side, sign, picture, label, division, kickOff};
}

struct Middle {
  Object& object;
  Object& clash;
  Object& pointer;
};

Middle AddMiddle(Object& screen) {
  Object& middle = AddBox(screen, "Middle", Sized(0, 0));
  Object& clash = AddBox(middle, "Clash", At(12, 70, 0, 0));
  AddFlash(clash, kWhite, 900, 0.6f);
  AddSparks(clash, kGold, 24, 1100);
  Object& blast = AddImage(clash, "Blast", Sized(290, 290), "MatchView/Effects/Blast").GetObject();
  Animate(blast, Pulse(blast));
  AddText(clash, "Text", Sized(220, 130), kHero.Sized(104).Outlined(), {"match", "versus", "VS"});
  // Plays when Presentation switches the clash on, and slams it down from 2.6 times its size.
  Animate(clash, Clip(0.2f).Scale(clash, {{0, 2.6f}, {0.2f, 1, Ease::Out}}));
  return {middle, clash,
          AddImage(middle, "Pointer", At(-30, -190, 200, 200), "MatchView/Pointer").GetObject()};
}

Clip Presentation(Versus& versus, const Middle& middle, const Side& first, const Side& second) {
  Clip clip(kSeconds);
  for (const Side* side : {&first, &second}) {
    const float away = side->sign * kOffScreen;
    clip.X(side->object,
           {{0, away}, {kClash, 0, Ease::In}, {kExit, 0}, {kSeconds, away, Ease::In}});
  }
  // With the first side on the right this is -1800, which looks like 0; on the left it is -1980,
  // which looks like 180. The picture must therefore point right when unturned.
  const float angle = -360 * kTurnsOfTheBall - (first.sign < 0 ? 180.0f : 0.0f);
  return clip.Active(middle.clash, {{0, false}, {kClash, true}})
      .Active(first.kickOff, {{0, false}, {kSpinEnd, true}})
      .Scale(middle.object, {{kExit - 0.1f, 1}, {kExit + 0.15f, 0, Ease::In}})
      .Scale(middle.pointer, {{kSpinStart - 0.3f, 0}, {kSpinStart, 1, Ease::OutBack}})
      .Rotate(middle.pointer, {{kSpinStart, 90}, {kSpinEnd, angle, Ease::Out}})
      .Call(0, Bind(versus, &Versus::playWhoosh))
      .Call(kSpinStart, Bind(versus, &Versus::playWheel))
      .Call(kSpinEnd, Bind(versus, &Versus::stopWheel))
      .Call(kSpinEnd, Bind(versus, &Versus::playFound));
}

}  // namespace

Object& AddVersusScreen(Object& canvas) {
  Object& screen = Hidden(AddBox(canvas, "Versus"));
  screen.Add<PointerTarget>();
  auto& versus = screen.Add<Versus>();
  versus.whoosh = screen.Add<SoundSource>("Versus/whoosh");
  versus.found = screen.Add<SoundSource>("Versus/found");
  versus.wheel = screen.Add<SoundSource>("Versus/wheel");
  // Being looped, it plays on until the clip calls stopWheel at kSpinEnd.
  versus.wheel->loop = true;

  const Side user = AddSide(screen, "User", -1, "MatchView/HalfHome");
  const Side rival = AddSide(screen, "Rival", 1, "MatchView/HalfAway");
  const Middle middle = AddMiddle(screen);
  versus.userImg = user.picture;
  versus.userName = user.name;
  versus.userDivision = user.division;
  versus.rivalImg = rival.picture;
  versus.rivalName = rival.name;
  versus.rivalDivision = rival.division;

  auto& animator = screen.Add<Animator>();
  animator.SetEnabled(false);
  // The triggers are accepted only in Idle, and no transition leads back there, so a second
  // trigger does not restart the draw.
  animator.AddState("Idle").OnTrigger("UserStart", "User").OnTrigger("RivalStart", "Rival");
  animator.AddState("User", Presentation(versus, middle, user, rival));
  animator.AddState("Rival", Presentation(versus, middle, rival, user));
  return screen;
}

}  // namespace kv

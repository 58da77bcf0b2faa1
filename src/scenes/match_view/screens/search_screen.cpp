/*
 * Assembles the search scene and the animator that drives it. Looking loops until the trigger
 * "RivalFound" or "CancelSearch" ends it, and both endings start from the same AtRest clip. The
 * clips call LookingOpponentAnim for the sounds, the tips and the found rival, while the cancel
 * button goes to LoadingScreenSingleton. The spinner and the tips must be assigned before the
 * clips are built, because the clip builders dereference them.
 */
#include "scenes/match_view/screens/search_screen.h"

#include "core/transitions/loading_screen_singleton.h"
#include "match_view/interludes/looking_opponent_anim.h"
#include "platform/audio/sound_source.h"
#include "platform/base/time.h"
#include "scenes/match_view/effects/effect_pieces.h"

namespace kv {

using namespace kit;

namespace {

using Search = LookingOpponentAnim;

constexpr float kLookSeconds = 5;
constexpr int kFaces = 8;

struct Lens {
  Object& object;
  Object& eye;
  Object& pupil;
};

// Each part is a child of the one before: moving the lens carries the eye, and squashing the eye
// for a blink flattens the pupil too.
Lens AddLens(Object& stage) {
  Object& lens = AddImage(stage, "Lens", Sized(270, 270), "MatchView/Lens").GetObject();
  Object& eye = AddImage(lens, "Eye", Stretch(), "MatchView/Eye").GetObject();
  return {lens, eye, AddIcon(eye, "Pupil", Sized(66, 66), "Icons/Ball").GetObject()};
}

// Players who wait to be picked, in a row that fades towards the edges of the screen.
void AddCandidates(Object& stage) {
  for (int i = 0; i < kFaces; ++i) {
    // Even faces go left and odd ones right, in pairs. For i = 5 the rank is 2, so the face is 110
    // wide and stands at 250 + 256 - 24 = 482.
    const int rank = i / 2;
    const float away = static_cast<float>(rank);
    const float size = 150 - 20 * away;
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (250 + 128 * away - 6 * away * away);
    Object& player = AddBox(stage, "Candidate", At(x, -6, size, size * 1.35f));
    const Color shade = Lerp(kWhite, kPanelBlue, 0.15f + 0.22f * away);
    AddIcon(player, "Face", Stretch(), "Players/" + std::to_string(3 + 5 * i), shade);
    AddIcon(player, "Jersey", Stretch(), "PlayerImages/jersey_away", shade);
    // Speeds run from 1 to 2.19, so the faces do not bob in step.
    Animate(player, Bob(player, 8)).speed = 1 + 0.17f * static_cast<float>(i);
  }
}

// The remainder plus 1 gives a tip number from 1 to kTips. The text is returned rather than the
// panel, so that the fade in Looking leaves the panel and its icon in view.
Object& AddTip(Object& canvas) {
  // A short search ends before the tip first changes, so it must not always be the same one.
  const std::string firstTip = "tip_" + std::to_string(1 + Time::Utc() % Search::kTips);
  Object& panel = AddPanel(canvas, "Tip", At(0, -200, 820, 84), Surface::Dark);
  AddIcon(panel, "Icon", Left(18, 0, 52, 52), "Icons/Info");
  return AddText(panel, "Text", Stretch(84, 8, 20, 8), kBody.Left(), {"loads", firstTip, ""})
      .GetObject();
}

// The pupil leads and the lens follows, 0.2 seconds later at first. The tip changes at 4.75, when
// its opacity is 0, and is back at 1 as the loop restarts.
Clip Looking(Search& search, const Lens& lens) {
  return Clip(kLookSeconds)
      .X(lens.pupil, {{0, 0}, {0.3f, -20}, {1.2f, -20}, {1.6f, 20}, {2.6f, 20}, {2.9f, 0}})
      .Rotate(lens.pupil, {{0, 0}, {0.3f, 50}, {1.2f, 50}, {1.6f, -50}, {2.6f, -50}, {2.9f, 0}})
      .X(lens.object, {{0, 0}, {0.5f, -26}, {1.2f, -26}, {1.8f, 26}, {2.6f, 26}, {3.1f, 0}})
      .ScaleY(lens.eye, {{3.5f, 1}, {3.6f, 0.08f}, {3.75f, 1}})
      .Opacity(*search.tips, {{4.5f, 1}, {4.75f, 0}, {kLookSeconds, 1}})
      .Call(0, Bind(search, &Search::playWhoosh))
      .Call(1.2f, Bind(search, &Search::playWhooshCircle))
      .Call(3.5f, Bind(search, &Search::playEyeBlink))
      .Call(4.75f, Bind(search, &Search::changeTip))
      .Loop();
}

// Everything that the search loop moves is put back, since it may be cut off anywhere.
Clip AtRest(Search& search, const Lens& lens, Object& cancel) {
  // The length covers the longest key that either ending adds, which is at 0.4. The cancel button
  // goes too, since both endings close the search.
  return Clip(0.4f)
      .X(lens.pupil, {{0, 0}})
      .X(lens.object, {{0, 0}})
      .ScaleY(lens.eye, {{0, 1}})
      .Opacity(*search.tips, {{0, 1}})
      .Active(*search.spinner, {{0, false}})
      .Active(cancel, {{0, false}});
}

Object& AddFoundBurst(Object& stage) {
  Object& burst = Hidden(AddBox(stage, "Found", Sized(0, 0)));
  AddRays(burst, "Rays", Sized(620, 620), kGold);
  AddSparks(burst, kGold, 20, 900);
  Animate(burst, PopIn(burst));
  return burst;
}

}  // namespace

void BuildSearchScreen(Object& scene) {
  Object& screen = scene.AddChild("LookingForOpponent");
  auto& loading = screen.Add<LoadingScreenSingleton>();
  screen.AddChild("LookingForOpponentCamera").Add<AudioListener>();
  Object& canvas = AddCanvas(screen, "SearchCanvas", order::kSearch);
  auto& search = canvas.Add<Search>();
  search.whoosh = canvas.Add<SoundSource>("Search/whoosh");
  search.found = canvas.Add<SoundSource>("Search/found");
  search.whooshcircle = canvas.Add<SoundSource>("Search/whooshcircle");
  search.eye_blink = canvas.Add<SoundSource>("Search/eye_blink");

  AddBackdrop(canvas);
  Object& stage = AddBox(canvas, "Stage", At(0, 120, 0, 0));
  AddGlow(stage, "Glow", Sized(620, 620), kBlue.WithAlpha(0.6f));
  // Added before the faces and the lens, so that it shines from behind them.
  Object& burst = AddFoundBurst(stage);
  AddCandidates(stage);
  search.spinner = AddImage(stage, "Spinner", Sized(350, 350), "MatchView/Sweep").GetObject();
  const Lens lens = AddLens(stage);
  search.lookingText = AddText(canvas, "Status", At(0, -100, 1100, 60), kScore.Sized(44));
  search.tips = AddTip(canvas);
  Object& cancel = AddButton(canvas, "CancelSearch", At(0, -298, 250, kButtonHeight), Tone::Red,
                             {"loads", "cancel_search", "Cancel"})
                       .OnClick(loading, &LoadingScreenSingleton::CancelButton)
                       .object;

  auto& animator = canvas.Add<Animator>();
  // The search loop and its sounds wait until the animator is enabled.
  animator.SetEnabled(false);
  // Only Looking accepts "RivalFound", so a rival reported after a cancel cannot start Found.
  // "CancelSearch" is accepted in any state.
  animator.AddState("Looking", Looking(search, lens)).OnTrigger("RivalFound", "Found");
  animator.AddState("Found", AtRest(search, lens, cancel)
                                 .Active(burst, {{0, true}})
                                 .Scale(lens.object, {{0, 1}, {0.4f, 1.25f, Ease::OutBack}})
                                 .Call(0, Bind(search, &Search::rivalFound))
                                 .Call(0, Bind(search, &Search::playFound)));
  animator.AddState("Cancelled",
                    AtRest(search, lens, cancel).ScaleY(lens.eye, {{0, 1}, {0.3f, 0.08f}}));
  animator.AnyState().OnTrigger("CancelSearch", "Cancelled");
}

}  // namespace kv

// The placeholder video: two players keep a ball in the air on a television screen.
#include "platform/ui/modal.h"
#include "scenes/integrations/stand_in_dialogs.h"
#include "scenes/kit/kit.h"
#include "stand_ins/ads/video_ad_screen.h"

namespace kv {
namespace {

using namespace kit;

// The panel, the bezel and the progress bar all derive their sizes from this one.
constexpr Vec2 kFilmSize{880, 420};
constexpr float kPlayerX = 290;
constexpr float kPlayerY = -92;
constexpr float kPassSeconds = 1.1f;

// `x` is measured from the middle of the film, so the two players stand at the same distance on
// either side with opposite signs.
Object& AddPlayer(Object& film, std::string name, float x, std::string_view portrait) {
  return AddIcon(film, std::move(name), At(x, kPlayerY, 187, 252), portrait).GetObject();
}

// One loop is two passes, 2.2 s. Every track that starts at 0 ends on the value it began with, so
// the loop restarts without a jump. The ball turns by -400 degrees on the way right and unwinds on
// the way back for the same reason.
Clip HeadingRally(Object& ball, Object& left, Object& right) {
  constexpr float kPass = kPassSeconds;
  // A little inside the player's centre: 290 - 34 = 256, so the ball travels from -256 to 256.
  constexpr float kBallX = kPlayerX - 34;
  constexpr float kLow = 52;
  constexpr float kHigh = 168;
  constexpr float kRest = kPlayerY - 14;
  constexpr float kLeap = 0.22f;
  return Clip(2 * kPass)
      .Loop()
      .X(ball, {{0, -kBallX}, {kPass, kBallX, Ease::Linear}, {2 * kPass, -kBallX, Ease::Linear}})
      .Y(ball, {{0, kLow},
                {0.5f * kPass, kHigh, Ease::Out},
                {kPass, kLow, Ease::In},
                {1.5f * kPass, kHigh, Ease::Out},
                {2 * kPass, kLow, Ease::In}})
      .Rotate(ball, {{0, 0}, {kPass, -400, Ease::Linear}, {2 * kPass, 0, Ease::Linear}})
      .Y(left, {{0, kPlayerY}, {kLeap, kRest}, {2 * kPass - kLeap, kRest}, {2 * kPass, kPlayerY}})
      .Y(right, {{kPass - kLeap, kRest}, {kPass, kPlayerY}, {kPass + kLeap, kRest}});
}

void AddFilm(Object& set) {
  Object& film = AddBox(set, "Film", Top(0, kPadding, kFilmSize.x, kFilmSize.y));
  // The players reach below the picture: at rest their lower edge is at -106 - 126 = -232, while
  // the film ends at -210. The clipper cuts off the rest.
  film.Add<Clipper>();
  AddImage(film, "Ground", Stretch(), "Ads/Ground");
  AddIcon(film, "Logo", At(0, -10, 340, 170), "Kit/Logo");
  Object& left = AddPlayer(film, "Left", -kPlayerX, "Players/1");
  Object& right = AddPlayer(film, "Right", kPlayerX, "Players/3");
  Object& ball = AddIcon(film, "Ball", At(0, 0, 68, 68), "Icons/Ball").GetObject();
  Animate(film, HeadingRally(ball, left, right));
  // Lies on the set and not in the film, where it would be clipped. It comes after the film to
  // cover its edge, and stands out by 6 on every side.
  AddImage(set, "Bezel", Top(0, kPadding - 6, kFilmSize.x + 12, kFilmSize.y + 12), "Ads/Bezel");
  AddPill(set, "Tag", TopLeft(kPadding + 16, kPadding + 16, 130, 32), Tone::Violet,
          {"ads", "video_tag", "VIDEO"});
}

void AddControls(Object& set, VideoAdScreen& screen) {
  constexpr Vec2 kButton{210, 68};
  // The panel is two paddings wider than the film, so this width leaves exactly one padding
  // between the bar's end and the button.
  const float barWidth = kFilmSize.x - kButton.x - kPadding;
  const BarParts bar = AddBar(set, "Progress", BottomLeft(kPadding, 58, barWidth, 30), Tone::Green);
  screen.progress = bar.fill;
  screen.countdown = bar.label;
  AddText(set, "Note", BottomLeft(kPadding, 22, barWidth, 26), kCaption.Left().Sized(18),
          {"ads", "video_note", "This short film stands in for an advert. Nothing is downloaded."});

  // Both buttons share this place and the same handler. Continue starts hidden, and the screen
  // gets a handle to each so that it can swap them.
  const Place place = BottomRight(kPadding, kPadding, kButton.x, kButton.y);
  screen.skipButton = AddButton(set, "Skip", place, Tone::Navy, {"ads", "skip", "SKIP"})
                          .OnClick(screen, &VideoAdScreen::Close)
                          .object;
  Object& finish = AddButton(set, "Continue", place, Tone::Green, {"ads", "continue", "CONTINUE"})
                       .OnClick(screen, &VideoAdScreen::Close)
                       .object;
  Animate(finish, PopIn(finish));
  screen.finishButton = Hidden(finish);
}

}  // namespace

void BuildVideoAd(Object& root) {
  auto& screen = root.Add<VideoAdScreen>();
  root.Add<Modal>(Bind(screen, &VideoAdScreen::Close));
  Object& canvas = AddCanvas(root, "VideoAd", order::kOutsideService);
  AddBackdrop(canvas);
  // One padding on either side of the film; the extra 128 of height holds the padding above it and
  // the controls below.
  Object& set = AddPanel(canvas, "Set", Sized(kFilmSize.x + 2 * kPadding, kFilmSize.y + 128));
  AddFilm(set);
  AddControls(set, screen);
  Animate(canvas, FadeIn(canvas));
}

}  // namespace kv

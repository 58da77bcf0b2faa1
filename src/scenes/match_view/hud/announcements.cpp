/*
 * Builds the messages that cross the screen during a match: turn banner, warnings, goal, hurry-up,
 * half time and short notices. Most of them pair a coloured band from AddBand with a row of
 * content and move both with Sweep. The turn banner and the warnings are driven by triggers on an
 * Animator and report their end to their logic component, while the others are returned hidden and
 * play when they are shown. For a goal, GoalColours also listens for the event and recolours the
 * overlay.
 */
#include "scenes/match_view/hud/announcements.h"

#include "core/events/game_event_manager.h"
#include "match_view/hud/alert_messages_ingame.h"
#include "match_view/match_scene.h"
#include "scenes/match_view/effects/effect_pieces.h"

namespace kv {

using namespace kit;

namespace {

// Length of an ordinary turn banner; the one for the last turn stays 0.4 s longer.
constexpr float kBannerSeconds = 1.4f;
constexpr float kClearOfHud = 160;  // The score must stay readable beside a goal's band.

// Refers to objects owned by the scene. A const Band still lets its images be changed, because
// constness does not reach through the references; that is how `trim.color` is set below.
struct Band {
  Object& object;
  Image& trim;
  Image& face;
};

Band AddBand(Parent parent, float height, Color color) {
  // The band is anchored to both sides and 320 narrower than its parent, which leaves 160 free at
  // either end at every screen width.
  const Place place{anchor::kLeft, anchor::kRight, {0, 0}, {-2 * kClearOfHud, height}};
  Object& band = AddBox(parent, "Band", place);
  // The trim reaches 5 beyond the band above and below, and the face is added after it to lie on
  // top, so the trim shows as two thin edges.
  Image& trim = AddImage(band, "Trim", Stretch(0, -5, 0, -5), "MatchView/Band");
  return {band, trim, AddImage(band, "Face", Stretch(), "MatchView/Band", color)};
}

// The band opens, its content rushes in from the left, lingers and leaves to the right.
Clip Sweep(Object& band, Object& content, float start, float end) {
  // Needs clearly more than 0.5 s between `start` and `end`, since the content takes 0.25 s to
  // enter and as long to leave. In between it drifts slowly from -16 to 16, so it never stands
  // still.
  return Clip(end)
      .ScaleY(band, {{start, 0}, {start + 0.15f, 1, Ease::Out}, {end - 0.15f, 1}, {end, 0}})
      .X(content, {{start, -1400},
                   {start + 0.25f, -16, Ease::Out},
                   {end - 0.25f, 16, Ease::Linear},
                   {end, 1400, Ease::In}});
}

// Dresses the goal overlay for the side that scored: only the user's goals get confetti.
class GoalColours : public Component {
public:
  Handle<Image> band;
  Handle<Object> celebration;

  void OnEnable() override { Listen(GameEventManager::Goal, &GoalColours::OnGoal); }

private:
  // Both values are set at every goal, so nothing is left over from the previous one. Rays and
  // confetti are children of `celebration` and go on or off with it. The two handles are used
  // untested and must be filled before the first goal.
  void OnGoal(Player& scorer) {
    band->color = IsUserSide(scorer) ? kHomeSide : kAwaySide;
    celebration->SetActive(IsUserSide(scorer));
  }
};

}  // namespace

void AddTurnBanner(TurnChange& logic) {
  Object& banner = Hidden(AddBox(logic, "Banner"));
  const Band band = AddBand(banner, 112, kHomeSide.WithAlpha(0.96f));
  Object& content = AddRow(banner, "Content", Sized(900, 140), 26);
  logic.go = banner;
  // The logic gets the trim to colour; the face keeps the colour given above.
  logic.turnColor = band.trim;
  logic.avatar = AddAvatar(content, "Avatar", Sized(136, 136));
  logic.turnText =
      AddText(content, "Text", Sized(0, 100), kHero.Upper(), {"match", "your_turn", "Your turn"});
  // The label starts with no width and takes that of its words, so the row can centre avatar and
  // text together whatever the language.
  logic.turnText->fitWidth = true;

  const auto sweep = [&](float seconds) {
    // Idle leaves the banner at opacity 0, so both sweeps have to set it back to 1. CloseAd is
    // called in the last moment, when the band has closed. The lambda captures by reference, which
    // is fine as it is used within this function alone.
    return Sweep(band.object, content, 0, seconds)
        .Opacity(banner, {{0, 1}})
        .Call(seconds, Bind(logic, &TurnChange::CloseAd));
  };
  auto& animator = logic.GetObject().Add<Animator>();
  animator.AddState("Idle", Clip().Opacity(banner, {{0, 0}}));
  animator.AddState("Turn", sweep(kBannerSeconds)).Then("Idle");
  animator.AddState("Last", sweep(kBannerSeconds + 0.4f)).Then("Idle");
  animator.AnyState().OnTrigger("turn", "Turn").OnTrigger("last", "Last");
}

void AddAlerts(Object& canvas) {
  // The length comes from the logic class, so that the clip and the logic agree on how long a
  // message shows.
  constexpr float kSeconds = AlertMessagesIngame::kShowSeconds;
  Object& object = AddBox(canvas, "Alerts");
  auto& alerts = object.Add<AlertMessagesIngame>();
  Object& panel = AddPanel(object, "Panel", Sized(680, 84), Surface::Dark);
  AddIcon(panel, "Icon", Left(16, 0, 56, 56), "Icons/Warning");
  alerts.message = Hidden(AddText(panel, "Message", Stretch(84, 8, 18, 8), kBody.Left()));

  auto& animator = object.Add<Animator>();
  animator.AddState("Idle", Clip().Opacity(panel, {{0, 0}}));
  // The panel is fully transparent 0.05 s before the end, so AnimationDidEnd runs when nothing can
  // be seen any more.
  animator
      .AddState(
          "Alert",
          Clip(kSeconds)
              .Opacity(panel, {{0, 0}, {0.1f, 1}, {kSeconds - 0.3f, 1}, {kSeconds - 0.05f, 0}})
              .Scale(panel, {{0, 0.8f}, {0.22f, 1, Ease::OutBack}})
              .Call(kSeconds, Bind(alerts, &AlertMessagesIngame::AnimationDidEnd)))
      .Then("Idle");
  animator.AnyState().OnTrigger("animate", "Alert");
}

Object& AddGoalOverlay(Object& canvas) {
  // The goal is announced when the shot is taken; the show waits for the ball to arrive.
  constexpr float kStart = 0.75f;
  // The band closes at this time, 2.15 s after the show starts; the keys near the end are counted
  // back from it.
  constexpr float kEnd = 2.9f;
  Object& overlay = Hidden(AddBox(canvas, "Goal"));
  Object& show = AddBox(overlay, "Show");
  Object& celebration = AddBox(show, "Celebration");
  Object& rays = AddRays(celebration, "Rays", Sized(1000, 1000), kGold.WithAlpha(0.7f)).GetObject();
  AddConfetti(celebration);
  const Band band = AddBand(show, 170, kHomeSide);
  Object& content = AddRow(show, "Content", Sized(1000, 220), 10);
  Object& ball =
      AddIcon(content, "Ball", Sized(200, 200), "MatchView/Effects/Fireball").GetObject();
  Label& text =
      AddText(content, "Text", Sized(0, 200), kHero.Sized(148).Outlined().Tinted(kGold).Upper(),
              {"match", "goal", "Goal!"});
  text.fitWidth = true;

  // The overlay is switched on at once, but `show` stays inactive until kStart, so the confetti
  // does not start early. The ball rolls to rest at 1.25 s, and the text throbs twice between 1
  // and 1.95 s, while the content lingers.
  Animate(overlay, Sweep(band.object, content, kStart, kEnd)
                       .Active(show, {{0, false}, {kStart, true}})
                       .Rotate(ball, {{kStart, 200}, {kStart + 0.5f, 0, Ease::OutBack}})
                       .Scale(text.GetObject(),
                              {{1, 1}, {1.2f, 1.14f}, {1.45f, 1}, {1.7f, 1.1f}, {1.95f, 1}})
                       .Scale(rays, {{kStart, 0}, {1.1f, 1}, {kEnd - 0.3f, 1}, {kEnd, 0}})
                       .Opacity(overlay, {{kEnd - 0.2f, 1}, {kEnd, 0}}));
  // It sits on the canvas and not on the overlay, because it starts listening in OnEnable and the
  // overlay is still hidden when a goal is announced.
  auto& colours = canvas.Add<GoalColours>();
  colours.band = band.face;
  colours.celebration = celebration;
  return overlay;
}

Object& AddHurryUp(Object& canvas) {
  Object& hurry = Hidden(AddPanel(canvas, "HurryUp", Right(196, 8, 250, 64), Surface::Dark));
  Object& clock = AddIcon(hurry, "Clock", Left(-14, 2, 80, 80), "Icons/Clock").GetObject();
  // First and last angle are equal, so the loop has no jump. The clock has its own clip, which
  // keeps ringing after the panel has popped in.
  Animate(clock, Clip(0.2f).Rotate(clock, {{0, -12}, {0.1f, 12}, {0.2f, -12}}).Loop());
  AddText(hurry, "Text", Stretch(68, 0, 12, 0), kTitle.Tinted(kOrange).Upper(),
          {"match", "hurry_up", "Hurry up!"});
  Animate(hurry, PopIn(hurry));
  return hurry;
}

Object& AddHalfTime(Object& canvas) {
  Object& overlay = Hidden(AddBox(canvas, "HalfTime"));
  const Band band = AddBand(overlay, 150, kNight.WithAlpha(0.96f));
  band.trim.color = kGold;
  Object& content = AddBox(overlay, "Content", Sized(760, 150));
  Object& whistle = AddIcon(content, "Whistle", Left(20, 0, 140, 140), "Icons/Whistle").GetObject();
  Animate(whistle, Clip(0.3f).Rotate(whistle, {{0, -7}, {0.15f, 7}, {0.3f, -7}}).Loop());
  AddText(content, "Title", Stretch(170, 14, 0, 50), kHero.Upper(),
          {"match", "half_time", "Half time"});
  AddText(content, "Hint", Stretch(170, 100, 0, 14), kHeading.Tinted(kGold),
          {"match", "half_time_hint", "Fresh legs and a new hand for the second half"});
  // Three seconds leave about 2.5 s to read both lines. The clip ends with the band closed and the
  // content off to the right; switching the overlay off is up to the holder of the returned
  // object.
  Animate(overlay, Sweep(band.object, content, 0, 3));
  return overlay;
}

Object& AddNotice(Object& canvas, std::string name, std::string_view icon, const Words& words) {
  // Low on the screen and over the end screen, which may open while it shows.
  Object& notice = Hidden(AddBox(canvas, std::move(name), AlongBottom(170, 96)));
  const Band band = AddBand(notice, 96, kNight);
  band.trim.color = kGold;
  Object& content =
      AddIconText(notice, "Content", Sized(700, 64), icon, kTitle.Sized(36), words).object;
  // The content is in place from 0.25 to 1.75 s, so `words` should be short enough to read in that
  // time.
  Animate(notice, Sweep(band.object, content, 0, 2));
  return notice;
}

}  // namespace kv

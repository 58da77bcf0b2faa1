/*
 * Builds the end canvas: the result layout, a free object above it and three notices. The Add
 * functions fill an EndLayout with handles and hand parts to FinalScreenManager and
 * EndGameAnimation, which this code only wires up. AddStates then turns the finished EndLayout
 * into one clip per result, and the animator's integer "state" picks the clip. The column must
 * therefore exist before its contents, and every handle before AddStates.
 */
#include "scenes/match_view/screens/end_screen.h"

#include "match/game_manager.h"
#include "match_view/end/end_anim_button_controller.h"
#include "match_view/end/end_game_animation.h"
#include "match_view/end/final_screen_manager.h"
#include "scenes/match_view/effects/effect_pieces.h"
#include "scenes/match_view/hud/announcements.h"
#include "scenes/match_view/view_order.h"

namespace kv {

using namespace kit;

namespace {

using State = FinalScreenManager::State;
using EndButton = EndAnimButtonController;

// The last pop sets this length: the buttons start at 0.8 and take 0.3.
constexpr float kRevealSeconds = 1.1f;
// Makes room for the promotion, which stands left of the centre at -316.
constexpr float kShiftForPromotion = 290;
constexpr float kStadiumScale = 0.78f;
constexpr float kPanelHeight = 204;
constexpr float kCaptionRoom = 40;  // Under the row of rewards.
constexpr float kRowHeight = kPanelHeight - kCaptionRoom;

// The parts that the layout's states show, hide and move.
struct EndLayout {
  // Reveal reads these while the clips are being built, so a part added here needs its handle set
  // before AddStates runs.
  Handle<Object> screen, rays, column, title, score, rewards, buttons;
  Handle<Object> homeButton, divisionButton, promotion, drawNote;
  Handle<Image> ribbon;
};

// Starts both disabled and fully transparent, and Reveal leaves it alone, so showing it takes two
// changes by whoever holds the returned image.
Image& AddBackground(Object& screen, std::string name, Color color) {
  Image& background =
      AddImage(screen, std::move(name), Stretch(), "MatchView/Result", color.WithAlpha(0));
  background.SetEnabled(false);
  return background;
}

void AddTitleAndScore(EndLayout& layout, FinalScreenManager& logic) {
  logic.infoText = AddRibbon(*layout.column, "Title", At(0, 250, 600, 116), Tone::Gold,
                             {"endgame", "match_win", "Victory!"});
  // The label's parent is the ribbon itself: Reveal scales it as the title and swaps the sprite of
  // its Image to suit the result.
  layout.title = logic.infoText->GetObject().Parent();
  layout.ribbon = layout.title->Get<Image>();

  Object& score = AddBox(*layout.column, "Score", At(0, 108, 560, 140));
  layout.score = score;
  // Insets of 60 in a width of 560 leave the plate 440 wide, so each photo of 140 overlaps its end
  // by 80.
  AddPanel(score, "Plate", Stretch(60, 16, 60, 16), Surface::Dark);
  logic.userPhoto = AddAvatar(score, "User", Left(0, 0, 140, 140));
  logic.rivalPhoto = AddAvatar(score, "Rival", Right(0, 0, 140, 140));
  logic.scoreText = AddText(score, "Text", Sized(260, 100), kHero.Sized(92).Outlined());
}

struct Reward {
  Image& icon;
  Label& caption;
};

// The caption is a child of the icon, so hiding the icon hides both.
Reward AddReward(Object& row, std::string name, std::string_view icon, Vec2 size,
                 const Font& font) {
  Image& image = AddIcon(row, std::move(name), Sized(size.x, size.y), icon);
  return {image, AddText(image, "Caption", At(0, -80, 164, 44), font, "0")};
}

// Runs after AddTitleAndScore, because fotoRival takes the photo made there. The stars start in
// view, while the cash and the box start hidden.
void AddRewards(EndLayout& layout, FinalScreenManager& logic, EndGameAnimation& panel) {
  layout.rewards = AddPanel(*layout.column, "Rewards", At(0, -84, 560, kPanelHeight));
  Object& row = AddRow(*layout.rewards, "Row", Stretch(0, 0, 0, kCaptionRoom), 28);
  const Font amount = kTitle.Sized(40);
  logic.rewardText =
      AddReward(row, "Stars", "Icons/Star", {132, 104}, amount.Tinted(kGold)).caption;

  const Reward cash = AddReward(row, "Cash", "Icons/Cash", {132, 104}, amount);
  panel.cashImage = Hidden(cash.icon);
  panel.cashText = cash.caption;
  const Reward box = AddReward(row, "Box", {}, {160, 136}, kLabel.Wrapped());
  panel.boxImage = Hidden(box.icon);
  panel.boxName = box.caption;
  panel.default_box = RequirePicture("MatchView/NoBox");
  panel.fotoRival = logic.rivalPhoto;

  // The row leaves room below itself for the captions, so a note is centred on the whole panel.
  const auto addNote = [&row](std::string name, const Words& words) -> Object& {
    const Font font = kBody.Sized(26).Left().Tinted(kMist);
    Object& note = Hidden(AddBox(row, std::move(name), Sized(290, kRowHeight)));
    // The box is 164 high from the panel's top. An inset of 40 leaves 124, whose middle lies 102
    // down, half of the panel's 204.
    AddText(note, "Text", Stretch(0, kCaptionRoom, 0, 0), font, words);
    return note;
  };
  logic.cantLoseStarsText =
      addNote("NoStarsLost", {"endgame", "no_stars_lost", "No stars were lost this time."});
  layout.drawNote =
      addNote("DrawNote", {"endgame", "draw_note", "Honours even. No stars change hands."});
}

// The press pulses it, and then its animator makes the call that leaves the match.
Object& AddLeaveButton(Object& row, std::string name, const Words& words,
                       void (EndButton::*leave)()) {
  Object& holder = AddBox(row, std::move(name), Sized(272, 80));
  AddButton(holder, "Button", Sized(272, 80), Tone::Gold, words);
  auto& logic = holder.Add<EndButton>();
  constexpr float kDelay = 0.1f;  // A replay or a private match has left by itself by then.
  // Disabled, so that building the screen does not start it. Both calls fall at the end of the
  // clip, with stopAnim listed before the call that leaves.
  Animate(
      holder,
      Clip(kDelay).Call(kDelay, Bind(logic, &EndButton::stopAnim)).Call(kDelay, Bind(logic, leave)))
      .SetEnabled(false);
  return holder;
}

// Two buttons of 272 and the gap of 16 fill the width of 560 exactly. The two leave buttons look
// alike, but Reveal shows just one of them: division after a promotion, home otherwise.
void AddButtons(EndLayout& layout, EndGameAnimation& panel, GameManager& gm) {
  Object& row = AddRow(*layout.column, "Buttons", At(0, -252, 560, 80), 16);
  layout.buttons = row;
  panel.videoRewardBtn = Hidden(AddButton(row, "DoubleReward", Sized(272, 80), Tone::Green,
                                          {"endgame", "double_cash", "Cash x2"}, "Icons/Video")
                                    .OnClick(gm, &GameManager::DoubleRewardWithVideo)
                                    .object);
  const Words words{"endgame", "button_continue", "Continue"};
  layout.homeButton = AddLeaveButton(row, "GoHome", words, &EndButton::goHome);
  layout.divisionButton =
      AddLeaveButton(row, "GoToDivision", words, &EndButton::goHomeWithDivision);
}

void AddPromotion(EndLayout& layout, FinalScreenManager& logic) {
  Object& promotion = AddBox(*layout.screen, "Promotion", At(-316, -10, 0, 0));
  layout.promotion = promotion;
  AddRays(promotion, "Rays", Sized(700, 700), kGold.WithAlpha(0.8f));
  // Left empty here; the scale on this parent shrinks whatever is put under it.
  logic.divisionUpParent = AddBox(promotion, "NewStadium", Sized(0, 0));
  logic.divisionUpParent->SetScale(kStadiumScale);
  AddRibbon(promotion, "Ribbon", At(0, 208, 440, 84), Tone::Green,
            {"endgame", "promoted", "Promoted!"});
  AddText(promotion, "Hint", At(0, -222, 520, 36), kHeading,
          {"endgame", "promoted_hint", "A new stadium and new cards await you"});
}

Keys PopAt(float time) {
  return {{time, 0}, {time + 0.3f, 1, Ease::OutBack}};
}

// Every part that this clip varies by result gets a key at 0, so no result depends on what was
// shown before. The ribbon's handle is copied into the callback because EndLayout is a local of
// AddLayout and is gone when the clip plays.
Clip Reveal(const EndLayout& layout, State state, Tone tone) {
  const bool promoted = state == State::DivisionUp;
  return Clip(kRevealSeconds)
      .Active(layout.screen, {{0, true}})
      .Active(layout.rays, {{0, state == State::Win}})
      .Active(layout.drawNote, {{0, state == State::Draw}})
      .Active(layout.promotion, {{0, promoted}})
      .Active(layout.homeButton, {{0, !promoted}})
      .Active(layout.divisionButton, {{0, promoted}})
      .X(layout.column, {{0, promoted ? kShiftForPromotion : 0}})
      .Opacity(*layout.screen, {{0, 0}, {0.25f, 1}})
      .Scale(layout.title, PopAt(0.1f))
      .Scale(layout.score, PopAt(0.3f))
      .Scale(layout.rewards, PopAt(0.55f))
      .Scale(layout.promotion, PopAt(0.7f))
      .Scale(layout.buttons, PopAt(0.8f))
      .Call(0, [ribbon = layout.ribbon, tone] { ribbon->sprite = TonedPicture("Ribbon", tone); });
}

void AddStates(Object& object, const EndLayout& layout) {
  auto& animator = object.Add<Animator>();
  animator.AddState("None");
  // The transition compares "state" with the enum's own number, so whatever sets the integer must
  // use the same values.
  const auto add = [&](const std::string& name, State state, Tone tone) {
    animator.AddState(name, Reveal(layout, state, tone));
    animator.AnyState().OnInteger("state", static_cast<int>(state), name);
  };
  add("Win", State::Win, Tone::Gold);
  add("Draw", State::Draw, Tone::Teal);
  add("Loss", State::Loss, Tone::Red);
  add("DivisionUp", State::DivisionUp, Tone::Gold);
}

void AddLayout(Object& canvas, FinalScreenManager& logic, GameManager& gm) {
  Object& object = AddBox(canvas, "EndLayout");
  logic.endGameLayout = object;
  auto& panel = object.Add<EndGameAnimation>();

  EndLayout layout;
  Object& screen = Hidden(AddBox(object, "Result"));
  layout.screen = screen;
  AddVeil(screen);
  logic.bgWin = AddBackground(screen, "WinBackground", kHomeSide);
  logic.bgDraw = AddBackground(screen, "DrawBackground", Color::Hex(0x1D8F9C));
  logic.bgLose = AddBackground(screen, "LoseBackground", Color::Hex(0x6B2A5E));
  layout.rays = AddRays(screen, "Rays", At(0, 110, 1300, 1300), kSky.WithAlpha(0.45f)).GetObject();
  AddPromotion(layout, logic);
  // Has no size, so its contents are placed from its centre and one X track moves them all. It
  // comes after the promotion and so is drawn over it.
  layout.column = AddBox(screen, "Column", Sized(0, 0));
  AddTitleAndScore(layout, logic);
  AddRewards(layout, logic, panel);
  AddButtons(layout, panel, gm);
  AddStates(object, layout);

  // Placed beside the screen rather than inside it, so the fade-in does not dim it. It waits for a
  // call to play.
  logic.particles = AddConfetti(object);
  logic.particles->playOnEnable = false;
  logic.particles->rate = 20;
}

}  // namespace

Object& AddEndScreen(Object& scene, GameManager& gm) {
  Object& canvas = AddCanvas(scene, "EndCanvas", view_order::kEndScreen);
  auto& logic = canvas.Add<FinalScreenManager>();
  AddLayout(canvas, logic, gm);
  // Added between the result and the notices, so that what is put here covers the result but not a
  // notice.
  Object& over = AddBox(canvas, "OverResult");
  logic.disconnectedPanel = AddNotice(canvas, "ConnectionLost", "Icons/Offline",
                                      {"endgame", "connection_lost", "Connection lost"});
  logic.rivalDisconnectedPanel =
      AddNotice(canvas, "RivalDisconnected", "Icons/Offline",
                {"endgame", "rival_disconnected", "Your rival has left"});
  logic.rivalSurrendered =
      AddNotice(canvas, "RivalSurrendered", "Icons/Flag",
                {"endgame", "rival_surrendered", "Your rival has surrendered"});
  return over;
}

}  // namespace kv

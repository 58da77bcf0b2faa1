// The boxes on the home section: four slots, and the free, goal and video boxes.
#include "economy/boxes/box_controller.h"
#include "economy/boxes/free_box_controller.h"
#include "economy/boxes/meter_box_controllers.h"
#include "scenes/economy/economy_parts.h"

namespace kv {
namespace {

using namespace kit;

// Slot ids run from 1 to this number, not from 0.
constexpr int kSlots = 4;
constexpr Vec2 kSlotSize{166, 132};
// From middle to middle, which leaves a gap of 14 between slots 166 wide.
constexpr float kSlotPitch = 180;
constexpr Vec2 kSpecialSize{270, 98};
// The free and goal boxes start here on either side. The video box starts 108 lower, which is 10
// below the free box.
constexpr float kSpecialTop = 94;

Words OpenWords() {
  return {"buttons", "button_open", "OPEN"};
}

// The hop is made but switched off, and the logic keeps the handle with which to start it. Without
// a path the picture stays unset, as in the slots, whose box is not known yet.
Image& AddHoppingPicture(HoppingBox& logic, const Place& place, std::string_view path = {}) {
  Image& picture = AddIcon(logic, "Box", place, path);
  logic.boxTransform = picture.GetObject();
  logic.anim = Animate(picture, Hop(picture.GetObject()));
  logic.anim->SetEnabled(false);
  return picture;
}

// The locked and the countdown bar are built at the same spot and both start hidden, as they would
// cover each other. The time is a text of the slot itself, so it serves either.
Image& AddTimeBar(Object& slot, std::string name, std::string_view icon) {
  Image& bar =
      AddStrip(slot, std::move(name), AlongBottom(9, 30, 8), RequirePicture("Kit/BarTrack"));
  AddIcon(bar, "Icon", Left(-3, 1, 32, 32), icon);
  return Hidden(bar);
}

void AddSlotHints(Object& slot, BoxController& logic) {
  logic.emptyText = AddText(slot, "Empty", AlongBottom(10, 26, 10), kCaption.Upper(),
                            {"boxes", "empty_slot", "Win a match"});
  // A child of the text, so that showing or hiding the text takes the silhouette along.
  AddIcon(*logic.emptyText, "Silhouette", On(anchor::kTop, 0, 44, 116, 100), "Boxes/silhouette");

  Object& bubble = AddPill(slot, "Bubble", On(anchor::kTop, 0, 8, 146, 28), Tone::Blue,
                           {"boxes", "tap_to_unlock", "Tap to unlock"})
                       .object;
  Animate(bubble, Bob(bubble, 5));
  logic.bubble = Hidden(bubble);

  Object& open = AddPill(slot, "Open", Bottom(0, 6, 138, 38), Tone::Green, OpenWords()).object;
  Animate(open, Pulse(open));
  logic.bubbleOpen = Hidden(open);
}

void AddSlot(Object& row, int id) {
  // Centres the slots on the row: ids 1 to 4 give -270, -90, 90 and 270. The half in (4 + 1) / 2
  // needs the float division.
  const float x = kSlotPitch * (static_cast<float>(id) - (kSlots + 1) / 2.0f);
  Object& slot = AddBox(row, "Slot" + std::to_string(id), At(x, 0, kSlotSize.x, kSlotSize.y));
  auto& logic = slot.Add<BoxController>();
  logic.id = id;
  MakeButton(slot).AddClick(logic, &BoxController::OpenInfo);

  AddShadow(slot);
  // The halo is added before the background, so only its rim shows around the slot.
  logic.glow = Hidden(AddHalo(slot, "Glow", Stretch(), kGold));
  Animate(*logic.glow, Shimmer(logic.glow->GetObject()));
  logic.bg = AddImage(slot, "Background", Stretch(), "Boxes/slot_1");
  logic.image = AddHoppingPicture(logic, At(0, 21, 122, 104));
  logic.lockedBar = AddTimeBar(slot, "Locked", "Icons/Lock");
  logic.countdownBar = AddTimeBar(slot, "Countdown", "Icons/Clock");
  // Stretch counts from the left, top, right and bottom. In a slot 132 high this leaves a line of
  // 28 over the bar, and the 38 at the left keeps clear of the bar's icon.
  logic.timeLeft = AddText(slot, "Time", Stretch(38, 94, 14, 10), kLabel.Sized(18));
  logic.lockedColor = kMist;
  logic.countdownColor = kWhite;
  AddSlotHints(slot, logic);
}

// What the three special boxes share: a panel with a title, and a button that also shows the time.
template <typename Logic>
Logic& AddSpecialBox(Object& parent, std::string name, const Place& place, const Words& title) {
  Object& widget = AddPanel(parent, std::move(name), place);
  auto& logic = widget.Add<Logic>();
  // Relies on AddPanel making a child named "Surface" with an Image. Its present sprite is kept as
  // the waiting look, so it has to be read before the logic swaps in the gold one.
  logic.panel = widget.FindChild("Surface")->Get<Image>();
  logic.waitingPanel = logic.panel->sprite;
  logic.openPanel = RequirePicture("Kit/PanelGold");
  AddText(widget, "Title", TopRight(12, 10, 146, 26), kLabel.Upper(), title);
  const ButtonParts open =
      AddButton(widget, "Open", BottomRight(12, 10, 146, 44), Tone::Green, OpenWords())
          .OnClick(logic, &Logic::OpenBox);
  logic.openButton = open.button;
  logic.openText = open.label;
  return logic;
}

// Outside the button's content, which fades while the button cannot be used.
Label& AddCountdown(const Button& button) {
  return Hidden(AddText(button, "Countdown", Stretch(8, 2, 8, 8), kLabel.Sized(18)));
}

void AddFreeBox(Object& panel) {
  auto& logic = AddSpecialBox<FreeBoxController>(
      panel, "FreeBox", TopLeft(kMargin, kSpecialTop, kSpecialSize.x, kSpecialSize.y),
      {"boxes", "free_box", "Free box"});
  // The logic receives both sprites, and the two pictures below are made without one. The second
  // box is added first so that the first overlaps it.
  logic.availableBox = RequirePicture("Boxes/open_anim/box_1_1");
  logic.emptyBox = RequirePicture("Boxes/silhouette");
  logic.imageBox2 = AddIcon(logic, "SecondBox", Left(38, 15, 80, 68));
  logic.imageBox1 = AddIcon(logic, "FirstBox", Left(-2, -3, 102, 88));
  logic.countdownText = AddCountdown(*logic.openButton);
}

void AddGoalBox(Object& panel) {
  auto& logic = AddSpecialBox<GoalBoxController>(
      panel, "GoalBox", TopRight(kMargin, kSpecialTop, kSpecialSize.x, kSpecialSize.y),
      {"boxes", "goal_box", "Goal box"});
  AddHoppingPicture(logic, Left(2, 3, 112, 96), "Boxes/open_anim/box_4_1");
  logic.timeLeftText = AddCountdown(*logic.openButton);

  const BarParts bar = AddBar(logic, "Progress", BottomRight(14, 22, 132, 28), Tone::Green);
  AddIcon(bar.object, "Ball", Left(-14, 0, 36, 36), "Icons/Ball");
  logic.goalsText = bar.label;

  // The logic measures this bar in its own units, so the fill is scaled to the track.
  Object& fill = bar.fill.GetObject();
  // Read before the fill is moved and resized below, as both the scale and the new height come
  // from it.
  const Vec2 room = fill.Size();
  const float scale = room.x / GoalBoxController::kFullBarWidth;
  fill.SetParent(bar.object, Keep::LocalPlacement);
  fill.MoveToBack();
  // The fill starts with no width at the track's left end, and its pivot there makes it grow to
  // the right. Its height is divided by the scale to cancel it: were the scale 0.5, a track 20
  // high would need a fill of 40.
  On(anchor::kCenter, -room.x / 2, 0, 0, room.y / scale).Pivot(anchor::kLeft).ApplyTo(fill);
  fill.SetScale(scale);
  // Undoes the scale for the sliced border, so the rounded ends keep their size. The fill amount
  // stays at 1 because the width alone shows the progress.
  bar.fill.borderScale /= scale;
  bar.fill.fillAmount = 1;
  logic.slider = bar.fill;
}

void AddVideoBox(Object& panel) {
  auto& logic = AddSpecialBox<VideoBoxController>(
      panel, "VideoBox", TopLeft(kMargin, kSpecialTop + 108, kSpecialSize.x, 88),
      {"boxes", "video_box", "Video box"});
  // The whole panel starts the video, as does the small "Watch" button below.
  MakeButton(logic).AddClick(logic, &VideoBoxController::ViewVideo);
  AddHoppingPicture(logic, Left(2, 3, 108, 92), "Boxes/open_anim/box_2_1");
  logic.countdownText = AddCountdown(*logic.openButton);

  // Has the same place as the "Open" button, so the two are alternatives and would overlap if both
  // were shown.
  Object& holder = AddBox(logic, "Progress", BottomRight(12, 10, 146, 44));
  const BarParts bar = AddBar(holder, "Bar", Left(0, 0, 104, 28), Tone::Violet);
  // Fill and label become siblings of the bar, so their places are given anew relative to the
  // holder. The fill is 98 by 22 at 3 from the left, an even rim of 3 in the 104 by 28 track. The
  // label is moved last to stay above the fill.
  bar.fill.GetObject().SetParent(holder, Keep::LocalPlacement);
  Left(3, 0, 98, 22).ApplyTo(bar.fill.GetObject());
  bar.label.GetObject().SetParent(holder, Keep::LocalPlacement);
  Left(0, 0, 104, 28).ApplyTo(bar.label.GetObject());
  logic.slider = bar.fill;
  logic.videoProgressText = bar.label;
  AddIconButton(holder, "Watch", Right(0, 0, 46, 44), Tone::Violet, "Icons/Play")
      .OnClick(logic, &VideoBoxController::ViewVideo);
}

}  // namespace

void AddBoxSlots(Object& panel) {
  // Wide enough for every pitch, 720 in all, and set 108 to the left of the panel's middle.
  Object& row = AddBox(panel, "BoxSlots", Bottom(-108, 14, kSlots * kSlotPitch, kSlotSize.y));
  for (int id = 1; id <= kSlots; ++id) AddSlot(row, id);
}

void AddSpecialBoxes(Object& panel) {
  AddFreeBox(panel);
  AddGoalBox(panel);
  AddVideoBox(panel);
}

}  // namespace kv

/*
 * Plays a user at a stage full of widgets: taps, drags, wheel turns and typing go in, and clicks,
 * scroll positions, sizes and text are compared. Input is either pushed raw, to control what
 * shares a frame, or sent through the stage's helpers. Layout and input take effect as frames run,
 * so tests step the stage between a change and its check. The fixture's buttons share one click
 * counter, which is how a test sees whether a press got through.
 */
#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "support/stage.h"

namespace kv {
namespace {

// The centre of the 1280x720 canvas, where a box added without anchors sits.
constexpr Vec2 kMiddle{640, 360};

Object& AddBox(Object& parent, const std::string& name, Vec2 size) {
  Object& box = parent.AddChild(name);
  box.SetSize(size);
  return box;
}

struct Widgets : testing::Test {
  Button& AddButton(Object& parent, Vec2 size = {200, 100}) {
    return AddBox(parent, "Button", size).Add<Button>().AddClick([this] { ++clicks; });
  }

  // Ten buttons of 100 in a window of 300.
  ScrollView& AddList(Vec2 restsAt) {
    auto& list = AddBox(canvas, "List", {200, 300}).Add<ScrollView>();
    Object& content = AddBox(list.GetObject(), "Content", {200, 0});
    // Anchors and pivot share the resting end, so the content grows away from it as rows are
    // added, and that end stays in view.
    content.SetAnchors(restsAt, restsAt);
    content.SetPivot(restsAt);
    content.Add<ColumnLayout>().fitHeight = true;
    for (int i = 0; i < 10; ++i) AddButton(content);
    list.content = content;
    // Runs the layout, which takes the content from height 0 to the 1000 of its ten rows.
    stage.Frames();
    return list;
  }

  Stage stage;
  Object& canvas = Instantiate({"Canvas", [](Object& root) { root.Add<Canvas>(); }});
  int clicks = 0;
};

TEST_F(Widgets, AClickFiresOnReleaseInALaterFrameAndADragIsNone) {
  Button& button = AddButton(canvas);
  Input::Push({.kind = InputEvent::Kind::PointerDown, .position = kMiddle});
  Input::Push({.kind = InputEvent::Kind::PointerUp, .position = kMiddle});
  // Press and release were queued together, but the release is held back for the next frame;
  // otherwise code that polls once a frame could miss the press.
  stage.Frames();
  EXPECT_TRUE(Input::PointerWentDown() && !Input::PointerWentUp() && button.IsPressed());
  EXPECT_TRUE(Pointer::Selected() == &button.GetObject());
  EXPECT_EQ(clicks, 0);
  stage.Frames();
  EXPECT_EQ(clicks, 1);

  // 60 pixels stay within the button, which reaches 100 to either side, so it is the movement that
  // rules out the click.
  stage.Drag(kMiddle, kMiddle + Vec2(60, 0));
  button.interactable = false;
  stage.TapAt(kMiddle);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Pointer::Selected());
}

// The window may never say that the button went up: it lost the focus, or the release fell
// outside it. No press or drag may then hang on, and the next press must count.
TEST_F(Widgets, AReleaseThatNeverCameEndsThePressWithoutAClick) {
  Button& button = AddButton(canvas);
  auto& list = AddBox(canvas, "List", {1280, 720}).Add<ScrollView>();
  list.content = AddBox(list.GetObject(), "Content", {1280, 2000});
  // The list covers the whole canvas and was added last, so without this it would take the
  // button's presses.
  list.GetObject().MoveToBack();

  stage.Press(kMiddle);
  Input::Push({.kind = InputEvent::Kind::PointerCancel});
  stage.Frames();
  EXPECT_TRUE(Input::PointerWentUp() && Input::PointerWasCancelled());
  EXPECT_FALSE(button.IsPressed());
  stage.Frames();
  EXPECT_EQ(clicks, 0);

  // 300 pixels to the right is past the button's edge, so this press reaches the list.
  stage.Press(kMiddle + Vec2(300, 0));
  stage.MoveTo(kMiddle + Vec2(300, 100));
  ASSERT_TRUE(list.IsDragging());
  // A press with no release before it ends the drag first, and itself comes a frame later.
  Input::Push({.kind = InputEvent::Kind::PointerDown, .position = kMiddle});
  Input::Push({.kind = InputEvent::Kind::PointerUp, .position = kMiddle});
  stage.Frames();
  EXPECT_FALSE(list.IsDragging());
  // One frame for the delayed press and one for its release, which makes the click.
  stage.Frames(2);
  EXPECT_EQ(clicks, 1);

  Input::Push({.kind = InputEvent::Kind::PointerCancel});
  stage.Frames();
  EXPECT_FALSE(Input::PointerWentUp()) << "nothing was held";
}

TEST_F(Widgets, OnlyTheTopmostTargetIsPressed) {
  Object& button = AddButton(canvas).GetObject();
  // Added after the button, so it lies above it and takes the press.
  Object& backdrop = AddBox(canvas, "Backdrop", {1280, 720});
  backdrop.Add<PointerTarget>();
  stage.TapAt(kMiddle);
  EXPECT_EQ(clicks, 0);
  EXPECT_THROW(stage.Tap(button), std::runtime_error);

  auto& group = backdrop.Add<Group>();
  group.takesPresses = false;
  stage.Tap(button);
  group.takesPresses = true;
  // A canvas of its own at order 5 lifts the button above the backdrop, though the backdrop takes
  // presses again.
  button.Add<Canvas>(5);
  stage.Tap(button);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, AHandlerMayThrowOrDestroyItsButton) {
  stage.ExpectFailure("Button: broken");
  Button& button = AddButton(canvas);
  button.AddClick(button.GetObject(), &Object::Destroy);
  button.AddClick([] { throw std::runtime_error("broken"); });
  button.AddClick([&] { clicks += 10; });
  stage.TapAt(kMiddle);
  stage.TapAt(kMiddle);
  // The first tap runs all the handlers, despite the destroyed button and the throw: 1 + 10. The
  // second finds no button.
  EXPECT_EQ(clicks, 11);
}

TEST_F(Widgets, AThrowingWheelHandlerEndsOnlyItself) {
  struct Jammed : PointerTarget {
    bool TakesDrags() const override { return true; }
    void OnWheel(float /*notches*/) override { throw std::runtime_error("jammed"); }
  };
  stage.ExpectFailure("Jammed: jammed");
  AddBox(canvas, "Jammed", {200, 100}).Add<Jammed>();
  // The wheel event carries no position, so the pointer must already be over the target.
  stage.MoveTo(kMiddle);
  Input::Push({.kind = InputEvent::Kind::Wheel, .wheel = 1});
  stage.Frames();
  AddButton(canvas);
  stage.TapAt(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AListScrollsWithInertiaWithinItsEndsAndClipsPresses) {
  ScrollView& list = AddList(anchor::kTop);
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1);
  // The list ends 150 below the middle. The fourth row lies at this point, but outside the view,
  // so it must not be pressed.
  stage.TapAt(kMiddle - Vec2(0, 200));
  EXPECT_EQ(clicks, 0);

  // Moves the content up by 150 of its 700 pixels of travel, from 1 to about 0.79.
  stage.Drag(kMiddle - Vec2(0, 100), kMiddle + Vec2(0, 50));
  const float atRelease = list.NormalizedPosition();
  stage.Run(3);
  EXPECT_LT(atRelease, 0.9f);
  // Inertia must carry it at least another 70 pixels after the release.
  EXPECT_LT(list.NormalizedPosition(), atRelease - 0.1f);
  EXPECT_EQ(clicks, 0);

  list.velocity = {0, 5000};
  stage.Run(1);
  // Content of 1000 in a view of 300 can move 700, and the high speed must not take it further.
  EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 700);
  list.content->DestroyChildren();
  stage.Frames();
  EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 0);
}

TEST_F(Widgets, AListAnchoredAtTheBottomShowsItsNewestRow) {
  ScrollView& list = AddList(anchor::kBottom);
  // The new row goes in at the bottom, where the list rests, so it can be tapped without
  // scrolling.
  stage.Tap(AddButton(*list.content).GetObject());
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 0);
  list.SetNormalizedPosition(1);
  EXPECT_TRUE(stage.CanTap(list.content->Child(0)));
}

// The rows of a list that are drawn or pressed, once for each visual of theirs or their children's.
std::vector<int> StackedRows(const ScrollView& list) {
  std::vector<int> rows;
  for (const StackedVisual& entry : StackVisuals()) {
    // Climbs from the visual's object towards the root; the ancestor directly under the content is
    // the row. Visuals outside the list match nothing.
    for (Handle<Object> object = entry.visual->GetObject(); object; object = object->Parent()) {
      if (object->Parent() == list.content) rows.push_back(object->SiblingIndex());
    }
  }
  return rows;
}

TEST_F(Widgets, AListPassesByTheItemsOutOfItsViewAndTheirChildren) {
  ScrollView& list = AddList(anchor::kTop);
  for (const auto& item : list.content->Children()) {
    item->Add<Culler>(20);
    item->AddChild("Mark").Add<Image>();
  }
  // Three rows in view, and the fourth within its margin of it.
  EXPECT_THAT(StackedRows(list), testing::ElementsAre(0, 0, 1, 1, 2, 2, 3, 3));

  list.SetNormalizedPosition(0);
  stage.Frames();
  // The view now covers 700 to 1000 from the top. With the margin of 20 it starts at 680, which
  // takes in row 6.
  EXPECT_THAT(StackedRows(list), testing::ElementsAre(6, 6, 7, 7, 8, 8, 9, 9));
  stage.Tap(list.content->Child(9));
  EXPECT_EQ(clicks, 1);

  // Outside any clip nothing is out of view.
  list.GetObject().Get<ScrollView>()->SetEnabled(false);
  stage.Frames();
  // Ten rows with two visuals each, the button's own and its mark's.
  EXPECT_EQ(StackedRows(list).size(), 20);
}

TEST_F(Widgets, LayoutsPlaceActiveChildrenInSiblingOrder) {
  Object& row = AddBox(canvas, "Row", {0, 50});
  auto& layout = row.Add<RowLayout>(10);
  layout.fitWidth = true;
  layout.padding = Insets::All(5);
  Object& a = AddBox(row, "a", {100, 20});
  AddBox(row, "hidden", {500, 20}).SetActive(false);
  // Moves b before a in sibling order, so the row reads b, a.
  AddBox(row, "b", {40, 20}).MoveToBack();

  Object& grid = AddBox(canvas, "Grid", {320, 0});
  grid.Add<GridLayout>(Vec2(100, 50), Vec2(10, 10)).fitHeight = true;
  for (int i = 0; i < 4; ++i) AddBox(grid, "cell", {80, 40});
  stage.Frames();

  // 5 + 40 + 10 + 100 + 5 = 160: the hidden child adds neither its width nor a gap.
  EXPECT_EQ(row.Size(), Vec2(160, 50));
  // The centre of a is 5 + 40 + 10 + 50 = 105 from the left edge, which is 25 right of the row's
  // middle at 80.
  EXPECT_EQ(a.LocalPosition(), Vec3(25, 0, 0));
  // Three cells of 100 with gaps of 10 fill 320, so the fourth starts a second row: 50 + 10 + 50 =
  // 110.
  EXPECT_EQ(grid.Size(), Vec2(320, 110));
  // First column, second row: x is 50 - 160, and y is 55 - 60 - 25.
  EXPECT_EQ(grid.Child(3).LocalPosition(), Vec3(-110, -30, 0));
}

TEST_F(Widgets, AFailingLayoutLeavesTheRestOfTheScreenToBeLaidOut) {
  struct Broken : Visual {
    void LayOutBeforeChildren() override { throw std::runtime_error("no room"); }
  };
  stage.ExpectFailure("the layout of Canvas(Clone)/Broken: no room");
  // Placed before the row, so the row's layout comes after the failure.
  AddBox(canvas, "Broken", {10, 10}).Add<Broken>();
  Object& row = AddBox(canvas, "Row", {0, 50});
  row.Add<RowLayout>().fitWidth = true;
  AddBox(row, "a", {100, 20});
  stage.Frames();
  EXPECT_EQ(row.Size(), Vec2(100, 50));
}

TEST_F(Widgets, AFieldEditsWholeCharactersWithinItsLimitWhileItHasTheFocus) {
  auto& field = AddBox(canvas, "Field", {200, 50}).Add<InputField>();
  field.characterLimit = 5;
  stage.Type("unheard");
  stage.Tap("Field");
  stage.Type("añ\n\xFF😀z!");
  // The line break and the invalid byte are dropped. The emoji counts as two towards the limit of
  // 5, which leaves no room for the "!".
  EXPECT_EQ(field.Text(), "añ😀z");

  // From the end: step before z, remove the whole emoji, step before ñ and delete it. The caret is
  // then between a and z, where ß goes in.
  for (const Key key : {Key::Left, Key::Backspace, Key::Left, Key::Delete}) stage.PressKey(key);
  stage.Type("ß");
  // A tap outside the field takes its focus away, so the x is not heard.
  stage.TapAt({5, 5});
  stage.Type("x");
  EXPECT_EQ(field.Text(), "aßz");
}

}  // namespace
}  // namespace kv

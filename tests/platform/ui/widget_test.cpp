#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "support/stage.h"

namespace kv {
namespace {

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
    content.anchorMin = content.anchorMax = content.pivot = restsAt;
    content.Add<ColumnLayout>().fitHeight = true;
    for (int i = 0; i < 10; ++i) AddButton(content);
    list.content = content;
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
  stage.Frames();
  EXPECT_TRUE(Input::PointerWentDown() && !Input::PointerWentUp() && button.IsPressed());
  EXPECT_TRUE(Pointer::Selected() == &button.GetObject());
  EXPECT_EQ(clicks, 0);
  stage.Frames();
  EXPECT_EQ(clicks, 1);

  stage.Drag(kMiddle, kMiddle + Vec2(60, 0));
  button.interactable = false;
  stage.TapAt(kMiddle);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Pointer::Selected());
}

TEST_F(Widgets, OnlyTheTopmostTargetIsPressed) {
  Object& button = AddButton(canvas).GetObject();
  Object& backdrop = AddBox(canvas, "Backdrop", {1280, 720});
  backdrop.Add<PointerTarget>();
  stage.TapAt(kMiddle);
  EXPECT_EQ(clicks, 0);
  EXPECT_THROW(stage.Tap(button), std::runtime_error);

  auto& group = backdrop.Add<Group>();
  group.takesPresses = false;
  stage.Tap(button);
  group.takesPresses = true;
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
  EXPECT_EQ(clicks, 11);
}

TEST_F(Widgets, AListScrollsWithInertiaWithinItsEndsAndClipsPresses) {
  ScrollView& list = AddList(anchor::kTop);
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1);
  stage.TapAt(kMiddle - Vec2(0, 200));
  EXPECT_EQ(clicks, 0);

  stage.Drag(kMiddle - Vec2(0, 100), kMiddle + Vec2(0, 50));
  const float atRelease = list.NormalizedPosition();
  stage.Run(3);
  EXPECT_LT(atRelease, 0.9f);
  EXPECT_LT(list.NormalizedPosition(), atRelease - 0.1f);
  EXPECT_EQ(clicks, 0);

  list.velocity = {0, 5000};
  stage.Run(1);
  EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 700);
  list.content->DestroyChildren();
  stage.Frames();
  EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 0);
}

TEST_F(Widgets, AListAnchoredAtTheBottomShowsItsNewestRow) {
  ScrollView& list = AddList(anchor::kBottom);
  stage.Tap(AddButton(*list.content).GetObject());
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 0);
  list.SetNormalizedPosition(1);
  EXPECT_TRUE(stage.CanTap(list.content->Child(0)));
}

TEST_F(Widgets, LayoutsPlaceActiveChildrenInSiblingOrder) {
  Object& row = AddBox(canvas, "Row", {0, 50});
  auto& layout = row.Add<RowLayout>(10);
  layout.fitWidth = true;
  layout.padding = Insets::All(5);
  Object& a = AddBox(row, "a", {100, 20});
  AddBox(row, "hidden", {500, 20}).SetActive(false);
  AddBox(row, "b", {40, 20}).MoveToBack();

  Object& grid = AddBox(canvas, "Grid", {320, 0});
  grid.Add<GridLayout>(Vec2(100, 50), Vec2(10, 10)).fitHeight = true;
  for (int i = 0; i < 4; ++i) AddBox(grid, "cell", {80, 40});
  stage.Frames();

  EXPECT_EQ(row.Size(), Vec2(160, 50));
  EXPECT_EQ(a.LocalPosition(), Vec3(25, 0, 0));
  EXPECT_EQ(grid.Size(), Vec2(320, 110));
  EXPECT_EQ(grid.Child(3).LocalPosition(), Vec3(-110, -30, 0));
}

TEST_F(Widgets, AFieldEditsWholeCharactersWithinItsLimitWhileItHasTheFocus) {
  auto& field = AddBox(canvas, "Field", {200, 50}).Add<InputField>();
  field.characterLimit = 5;
  stage.Type("unheard");
  stage.Tap("Field");
  stage.Type("añ\n\xFF😀z!");
  EXPECT_EQ(field.Text(), "añ😀z");

  for (const Key key : {Key::Left, Key::Backspace, Key::Left, Key::Delete}) stage.PressKey(key);
  stage.Type("ß");
  stage.TapAt({5, 5});
  stage.Type("x");
  EXPECT_EQ(field.Text(), "aßz");
}

}  // namespace
}  // namespace kv

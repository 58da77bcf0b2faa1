/*
 * Checks the geometry of scene objects: composed transforms, anchored rectangles, canvas and
 * camera mapping, and rays against colliders. The tests place objects through Spawn, change
 * something above or around them, and compare the derived positions with values worked out by
 * hand. A Stage is made first in each test, before the objects that live in it.
 */
#include <gmock/gmock.h>

#include "platform/scene/collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"
#include "support/stage.h"

namespace kv {
namespace {

// Compares by distance with a tolerance of 0.05, so expected values may be rounded to two
// decimals.
MATCHER_P3(IsAt, x, y, z, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  return glm::distance(arg, Vec3(x, y, z)) < 0.05f;
}

Object& Spawn(Vec3 position) {
  return Instantiate({"Thing", [=](Object& root) { root.SetLocalPosition(position); }});
}

TEST(Space, ScalesComposeAndReparentingKeepsWhatItIsAskedTo) {
  Stage stage;
  Object& parent = Spawn({10, 0, 0});
  parent.localScale = {-2, 2, 1};
  parent.localRotation = RotationZ(90);
  Object& local = Spawn({1, 0, 5});
  Object& world = Spawn({1, 0, 5});

  local.SetParent(parent, Keep::LocalPlacement);
  world.SetParent(parent, Keep::WorldPlacement);
  // Scaling (1, 0, 5) gives (-2, 0, 5), the quarter turn makes it (0, -2, 5), and the parent's
  // place adds 10 to x.
  EXPECT_THAT(local.Position(), IsAt(10, -2, 5));
  EXPECT_THAT(world.Position(), IsAt(1, 0, 5));
  EXPECT_THAT(world.WorldScale(), IsAt(1, 1, 1));
  // The parent would become its own descendant, so the call must throw.
  EXPECT_THROW(parent.SetParent(local, Keep::LocalPlacement), std::logic_error);

  parent.localScale = {2, 2, 0};
  // The offset (0, 4, 0) is turned back to (4, 0, 0) and halved to (2, 0, 0). The flattened z axis
  // cannot be divided out and must yield 0.
  local.SetPosition({10, 4, 0});
  EXPECT_THAT(local.LocalPosition(), IsAt(2, 0, 0));
  // With no scale left, every local position lands on the parent, so the object stays at (10, 0,
  // 0) wherever it is sent.
  parent.SetScale(0);
  local.SetPosition({3, 3, 3});
  EXPECT_THAT(local.Position(), IsAt(10, 0, 0));
}

MATCHER_P2(Spans, min, max, "") {
  *result_listener << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", " << arg.max.y;
  return arg.min == min && arg.max == max;
}

// Each step reads the rectangles first, so that they are known when the next change comes.
TEST(Space, ARectangleFollowsEveryChangeAboveIt) {
  Stage stage;
  Object& top = Spawn({0, 0, 0});
  top.SetSize({200, 100});
  Object& other = Spawn({0, 0, 0});
  other.SetSize({60, 40});
  Object& middle = top.AddChild("Middle");
  middle.SetAnchors(anchor::kBottomLeft, anchor::kTopRight);
  Object& leaf = middle.AddChild("Leaf");
  leaf.SetAnchors(anchor::kBottomLeft, anchor::kTop);
  // Middle fills the 200x100 of top, and the leaf spans the left half of middle: 100x100.
  EXPECT_EQ(leaf.Size(), Vec2(100, 100));

  top.SetSize({400, 100});
  EXPECT_EQ(leaf.Size(), Vec2(200, 100));
  // Middle now takes half of 400, which is 200, and the leaf half of that.
  middle.SetAnchors(anchor::kBottomLeft, anchor::kTop);
  EXPECT_EQ(leaf.Size(), Vec2(100, 100));
  EXPECT_THAT(middle.LocalRect(), Spans(Vec2(-100, -50), Vec2(100, 50)));
  middle.SetPivot(anchor::kBottomLeft);
  EXPECT_THAT(middle.LocalRect(), Spans(Vec2(0, 0), Vec2(200, 100)));
  // The leaf covers x 0 to 100 and y 0 to 100 from middle's new bottom left pivot, so its centre
  // is at (50, 50).
  EXPECT_THAT(leaf.LocalPosition(), IsAt(50, 50, 0));
  leaf.SetPivot(anchor::kTopRight);
  EXPECT_THAT(leaf.LocalRect(), Spans(Vec2(-100, -100), Vec2(0, 0)));

  leaf.SetParent(other, Keep::LocalPlacement);
  // Half the width and the full height of the 60x40 parent make 30x40, lying left of and below the
  // top right pivot.
  EXPECT_THAT(leaf.LocalRect(), Spans(Vec2(-30, -40), Vec2(0, 0)));
}

TEST(Space, TheStageKeepsItsWorldSizeAndCanvasesCoverAWindowOfAnyShape) {
  Stage stage;
  stage.Show([](Object& scene) {
    Object& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    Object& corner = canvas.AddChild("Corner");
    corner.SetAnchors(anchor::kTopRight, anchor::kTopRight);
  });
  // 51.96 is 90 times the tangent of 30 degrees, and 92.38 is 16/9 of it.
  EXPECT_THAT(FindObject("Corner")->Position(), IsAt(92.38, 51.96, 90));

  // The smallest logical size of the window's shape that still covers 1280x720: 1024x768 is scaled
  // by 1280 / 1024 = 1.25, and 2400x1080 by 720 / 1080.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1920, 1080}, {1280, 720}}, {{1024, 768}, {1280, 960}}, {{2400, 1080}, {1600, 720}}};
  for (const auto& [pixels, logical] : cases) {
    stage.ResizeWindow(pixels);
    const Vec2 corner = Stage::ScreenPosition(*FindObject("Corner"));
    EXPECT_THAT(Vec3(corner, 0), IsAt(logical.x, logical.y, 0));
    // The point lies half of 1280x720 from the centre, so it must show the same place in the world
    // in every window shape.
    EXPECT_THAT(Camera::Main().ScreenToWorld(logical * 0.5f + Vec2(640, 360), 90),
                IsAt(92.38, 51.96, 90));
  }
}

TEST(Space, ARayHitsEveryActiveColliderNearestFirst) {
  Stage stage;
  Object& backdrop = Spawn({0, 0, 180});
  backdrop.Add<Collider>(Vec2(400, 400));
  Object& token = Spawn({20, 10, 90});
  token.Add<Collider>(Vec2(10, 10));
  Spawn({-20, 10, 90}).Add<Collider>(Vec2(10, 10));

  const View view = Camera::Main();
  const Ray ray = view.RayThrough(view.WorldToScreen({24, 10, 90}));
  const auto hits = RaycastColliders(ray);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_TRUE(hits[0].object == &token);
  // The ray passes (24, 10) at depth 90, inside the token's x range of 15 to 25, and reaches twice
  // that offset at depth 180. The box at x -20 is missed.
  EXPECT_THAT(hits[1].point, IsAt(48, 20, 180));

  token.SetActive(false);
  EXPECT_EQ(RaycastColliders(ray).size(), 1u);
}

}  // namespace
}  // namespace kv

/*
 * Checks frame by frame that a popup grows past its own scale and settles on it while its group
 * fades in, and that closing it early puts both at their end values.
 */
#include "core/overlays/popup_animation_script.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "support/stage.h"

namespace kv {
namespace {

class PopupAnimation : public testing::Test {
protected:
  static constexpr Vec3 kScale{2, 2, 1};

  PopupAnimation() {
    stage.Show([this](Object& scene) {
      panel = scene.AddChild("Panel");
      // With a scale other than 1, settling at 1 instead of the panel's own scale would fail the
      // tests.
      panel->localScale = kScale;
      group = panel->Add<Group>();
      panel->Add<PopupAnimationScript>();
    });
  }

  Stage stage;
  Handle<Object> panel;
  Handle<Group> group;
};

TEST_F(PopupAnimation, OvershootsInThePlaneAndSettlesExactly) {
  Vec3 largest{0};
  for (int frame = 0; frame < 30; ++frame) {
    stage.Frames();
    largest = glm::max(largest, panel->localScale);
  }
  // The peak lies 5 to 10 percent above the scale of 2, and z never passes 1.
  EXPECT_GT(largest.x, 2.1f);
  EXPECT_LE(largest.x, 2.2f);
  EXPECT_LE(largest.z, 1);
  EXPECT_EQ(panel->localScale, kScale);
  EXPECT_EQ(group->opacity, 1);
}

TEST_F(PopupAnimation, ClosingHalfWayRestoresThePanelAndReopeningStartsOver) {
  // The animation must still be running here, or the checks after closing would prove nothing.
  ASSERT_LT(group->opacity, 1);
  panel->SetActive(false);
  EXPECT_EQ(panel->localScale, kScale);
  EXPECT_EQ(group->opacity, 1);

  panel->SetActive(true);
  EXPECT_LT(panel->localScale.x, 1);
  EXPECT_LT(group->opacity, 0.5f);
  stage.Run(1);
  EXPECT_EQ(panel->localScale, kScale);
}

}  // namespace
}  // namespace kv

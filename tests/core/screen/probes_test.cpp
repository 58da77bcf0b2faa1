/*
 * Checks that the probe writes the scale of the object it watches into its label.
 */
#include "core/screen/probes.h"

#include <gtest/gtest.h>

#include "support/stage.h"

namespace kv {
namespace {

TEST(Probes, TheLabelFollowsTheWatchedScale) {
  Stage stage;
  Handle<prueba> probe;
  stage.Show([&](Object& scene) {
    Object& object = scene.AddChild("Probe");
    probe = object.Add<prueba>();
    probe->watched = object;
    probe->label = object.Add<Label>();
  });
  // The plus sign is fixed text, so -2 reads as +Z:-2.
  probe->watched->localScale = {1, 0.5f, -2};
  stage.Frames();
  EXPECT_EQ(probe->label->text, "X:1/Y:0.5/+Z:-2");
}

}  // namespace
}  // namespace kv

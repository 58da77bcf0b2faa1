/*
 * Runs the hand through two slides and samples where its fingertip is and which sprite it shows.
 * The second slide starts 0.7 seconds after the first, so the samples also show that a new call
 * replaces the old one.
 */
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "scenes/tutorial/pointer_hand.h"
#include "support/stage.h"

namespace kv {
namespace {

TEST(PointerHand, PressesSlidesLetsGoAndStartsOver) {
  Stage stage;
  stage.Show([](Object& scene) { AddPointerHand(scene); });
  const TutorialPointerHand& hand = *TutorialPointerHand::instance;
  const Object& fingertip = hand.img->GetObject();
  TutorialPointerHand::LerpToPosition({-50, 0, kStageDepth}, {-90, 0, kStageDepth}, 1, true);
  EXPECT_NEAR(fingertip.Position().y, 0, 0.01f);
  stage.Run(0.7f);

  TutorialPointerHand::LerpToPosition({0, 10, kStageDepth}, {40, 10, kStageDepth}, 1, false);
  struct Moment {
    float after;
    float x;
    bool pressed;
  };
  // Each `after` counts from the row before, so the rows fall at 0.1, 0.4, 1.0, 1.9 and 2.2
  // seconds; the last finds the hand back at its start.
  for (const Moment moment : {Moment{0.1f, 0, false},
                              {0.3f, 0, true},
                              {0.6f, 20, true},
                              {0.9f, 40, false},
                              {0.3f, 0, false}}) {
    stage.Run(moment.after);
    EXPECT_NEAR(fingertip.Position().x, moment.x, 3);
    EXPECT_NEAR(fingertip.Position().y, 10, 0.01f);
    EXPECT_EQ(hand.img->sprite, moment.pressed ? hand.pressedSprite : hand.unPressedSprite);
  }
  TutorialPointerHand::Stop();
  EXPECT_FALSE(fingertip.IsActive());
}

}  // namespace
}  // namespace kv

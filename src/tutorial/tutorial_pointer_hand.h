// The hand that shows, over and over, what to tap or drag.
#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Image;

class TutorialPointerHand : public Component {
public:
  // How far below the given points the hand stands, unless `minusHeight` is set; then it is the
  // height of its picture's rectangle over the divisor.
  static constexpr float kDrop = 3;
  static constexpr float kHeightDivisor = 11;

  static inline Handle<TutorialPointerHand> instance;

  Handle<Image> img;
  Sprite pressedSprite, unPressedSprite;

  // The gesture being shown, in the world.
  bool lerp = false;
  Vec3 fromPos{0}, toPos{0};
  float timeDuration = 0;

  // A drag between two points, or a tap when they are the same. It replaces the running gesture.
  static void LerpToPosition(Vec3 fromPos, Vec3 toPos, float timeDuration, bool minusHeight);
  static void Stop();
  // Leans the glove about its fingertip, so that it hides what lies beside the point rather than
  // what lies below it. The next gesture stands it up again.
  static void Tilt(float degrees);

  void SetPosition(Vec3 newPos);
  void SetPressedSprite();
  void SetUnpressedSprite();

  void OnCreate() override { instance = this; }

private:
  Routine Point();
  Routine Slide();
  void MoveAlong(float fraction);

  RoutineHandle routine;
};

}  // namespace kv

// The overlay that celebrates the user's new level, and the goalkeeper's rise with it.
#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Animator;
class Button;
class Image;
class Label;

class LevelUpAnimation : public Component {
public:
  Handle<Image> BgImage;  // Tiled.
  Handle<Label> currentLevelKeeper;
  Handle<Label> nextLevelKeeper;
  Handle<Label> levelPlayer;
  Handle<Animator> Anim;
  Handle<Button> MyButton;
  float Progress = 0;         // Of the current half of the button's bounce.
  float AnimSpeed = 5;        // Halves a second.
  Vec3 scale{0.4f, 0.5f, 1};  // What the button loses at the bottom of its bounce.
  Handle<Image> portero;
  Handle<Image> portero2;
  std::vector<Sprite> porteros;  // One for each goalkeeper.
  bool AnimBgBool = false;

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  void GetSelectedKeeper();
  void continueAnim();

  // For the overlay's clips.
  void AnimButton() { StartRoutine(Bounce()); }
  void startAnimBg() { AnimBgBool = true; }
  // Also hides the overlay.
  void stopAnimBg();
  void BoingSound();
  void FallSound();
  void CompleteSound();
  void YeahSound();

private:
  void OnLevelUpAnim(int newLvl);
  void initOffsetImage();
  Routine Bounce();
  Routine ScaleButton(Vec3 from, Vec3 to);
};

}  // namespace kv

// Shows what the home videos have earned so far, to claim it or to claim it and watch another.
// It sits on an active object and hides its children.
#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;

class RewardedVideoPopUpController : public Component {
public:
  static inline Handle<RewardedVideoPopUpController> instance;

  Handle<Image> resourceImage;
  Handle<Label> amountText;
  Sprite coinsResourceImage;
  Sprite cashResourceImage;
  Handle<Object> bgDark;
  Handle<Object> holder;
  Handle<Object> claimAndViewHolder;

  void OnCreate() override { instance = this; }

  // Opens it after a finished video, which can then be claimed once.
  void Init();
  void Close();

  void Claim();
  void ClaimAndViewNext();

private:
  bool isClaimOwed_ = false;
};

}  // namespace kv

// Shows a one-off grant of coins or cash that came with a user header.
#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Image;
class Json;
class Label;

class RewardOverlayManager : public Component {
public:
  static inline Handle<RewardOverlayManager> instance;

  Handle<Label> subtitle;
  Handle<Label> amountText;
  Handle<Image> rewardImage;
  Sprite coins;
  Sprite cash;
  Handle<Object> bg;
  Handle<Object> holder;

  void OnCreate() override { instance = this; }

  // Does nothing when the header's "reward" is absent.
  void Init(const Json& dataRaw);
  void Close() { SetShown(false); }

private:
  void SetShown(bool shown);
};

}  // namespace kv

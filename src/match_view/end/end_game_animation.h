// The end screen's rewards: the box and the cash won, and the offer to double the cash.
#pragma once

#include <memory>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;
struct BoxData;

class EndGameAnimation : public Component {
public:
  Handle<Image> cashImage;
  Handle<Image> boxImage;
  Handle<Label> cashText;
  Handle<Label> boxName;
  Sprite default_box;
  Handle<Object> videoRewardBtn;  // Optional.
  Handle<Image> fotoRival;

  // `bd` is absent when no slot was free.
  void SetReward(int amountCash, const std::shared_ptr<BoxData>& bd);
  // For when the video has been watched to its end.
  void DoubleCashAmount();

private:
  int amountCashAux = 0;
};

}  // namespace kv

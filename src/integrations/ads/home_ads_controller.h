// The home screen's buttons that offer coins or cash for a video.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Label;

class HomeAdsController : public Component {
public:
  static inline Handle<HomeAdsController> instance;
  static inline int sumReward = 0;  // Of the videos watched since the pop-up last closed.

  Handle<Object> freeCoinsHolder;
  Handle<Object> freeCashHolder;
  Handle<Object> offerWallHolder;
  Handle<Label> coinsText;
  Handle<Label> cashText;
  Handle<Label> oferwallMultiplierText;

  void OnCreate() override { instance = this; }
  void OnEnable() override;

  // Shows the buttons that the backend's switches allow.
  void Init();
  // Hides all three, until the next Init.
  void SetOfferWallActive();

  void ViewCashVideo();
  void ViewCoinsVideo();
  void OpenOfferWall();

  // A chain of videos pays on the terms of its first. The switches can change during a later one,
  // since the claim that uses up the day's videos is answered while the next is playing.
  static void AddFinishedVideo();
  static bool PaysCash();

private:
  static inline bool chainPaysCash_ = false;
  static inline int chainRewardPerVideo_ = 0;
};

}  // namespace kv

// Asks the second ad service for an interstitial at four moments. None of them earns anything.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class MenuSection;

class ChartboostKVQ : public Component {
public:
  static inline bool active = true;

  void OnEnable() override;

  // These three wait until the user has been through the lineup and box tutorials.
  static void ShowBackHome();
  static void ShowFreeBox();
  static void ShowFinishGame();

  // After a card upgrade. Only this one obeys `active`.
  static void ShowIntersitial();
  static void ResetInterstitial();
  static void DisableAdvertisement() { active = false; }

private:
  void OnSectionLoaded(MenuSection& section);
  void OnOpenBoxDidFinish() { ShowFreeBox(); }
  void OnGameEnd() { ShowFinishGame(); }
};

}  // namespace kv

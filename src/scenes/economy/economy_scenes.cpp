#include "scenes/economy/economy_scenes.h"

#include "economy/boxes/boxes_manager.h"
#include "economy/shop/iap_manager.h"
#include "scenes/core/home_shell.h"

namespace kv {

void RegisterEconomyScenes() {}

void AddEconomySurvivors(Object& survivors) {
  survivors.Add<BoxesManager>();
  survivors.Add<IAPManager>();
}

void AddEconomyToHome(const HomeShell& shell) {
  AddHomeButton(shell, shell.shop.panel);
}

}  // namespace kv

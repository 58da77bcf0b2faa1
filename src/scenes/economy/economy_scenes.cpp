#include "scenes/economy/economy_scenes.h"

#include "economy/boxes/box_services.h"
#include "economy/boxes/boxes_manager.h"
#include "economy/shop/iap_manager.h"
#include "economy/shop/shop_services.h"
#include "scenes/core/home_shell.h"

namespace kv {

void RegisterEconomyScenes() {}

void AddEconomySurvivors(Object& survivors) {
  survivors.Add<BoxesManager>();
  survivors.Add<IAPManager>();
}

void AddEconomyToHome(const HomeShell& shell) {
  Object& services = shell.scene.AddChild("EconomyServices");
  services.Add<BoxServices>();
  services.Add<ShopServices>();
  AddHomeButton(shell, shell.shop.panel);
}

}  // namespace kv

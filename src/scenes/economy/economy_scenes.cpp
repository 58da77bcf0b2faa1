/*
 * Connects boxes and the shop to the rest of the game: the store dialog's template, the managers
 * on the surviving object, and the home scene's services and widgets. On the home scene the
 * services are added first, then the panel's boxes, the pop-ups, the shop and the box opening.
 */
#include "scenes/economy/economy_scenes.h"

#include "economy/boxes/box_services.h"
#include "economy/boxes/boxes_manager.h"
#include "economy/shop/iap_manager.h"
#include "economy/shop/shop_services.h"
#include "platform/scene/scenes.h"
#include "scenes/core/home_shell.h"
#include "scenes/economy/economy_parts.h"
#include "stand_ins/store/store_dialog.h"

namespace kv {

void RegisterEconomyScenes() {
  Scenes::RegisterTemplate(StoreDialog::kTemplate, BuildStoreDialog);
}

void AddEconomySurvivors(Object& survivors) {
  survivors.Add<BoxesManager>();
  survivors.Add<IAPManager>();
}

void AddEconomyToHome(const HomeShell& shell) {
  Object& services = shell.scene.AddChild("EconomyServices");
  services.Add<BoxServices>();
  services.Add<ShopServices>();

  AddBoxSlots(shell.home.panel);
  AddSpecialBoxes(shell.home.panel);
  AddBoxPopUp(shell.popUps);
  AddShop(shell);
  AddBoxOpening(shell.celebrations);
}

}  // namespace kv

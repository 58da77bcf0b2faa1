// The pop-up in which the user picks a goalkeeper.
#include "home/keepers/keeper_grid_item.h"
#include "home/keepers/keeper_selector_manager.h"
#include "scenes/home/home_parts.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

void BuildKeeper(Object& item) {
  Sized(168, 250).ApplyTo(item);
  auto& logic = item.Add<KeeperGridItem>();
  // The click carries true, so pressing an item can select it but not clear it.
  MakeButton(item).AddClick(logic, &KeeperGridItem::SetSelected, true);
  logic.selectedImageBg = AddImage(item, "Surface", Stretch());
  logic.selectedSprite = RequirePicture("Kit/PanelGold");
  logic.unSelectedSprite = RequirePicture("Kit/Panel");
  AddGlow(item, "Glow", Top(0, 10, 168, 190), kWhite.WithAlpha(0.3f));
  logic.face = AddIcon(item, "Face", Top(0, 4, 144, 194));

  // The name and the green pill share this place, so whichever the logic shows sits on the same
  // spot.
  const Place plate = Bottom(0, 14, 144, 38);
  logic.keeperName = AddText(item, "Name", plate, kHeading);
  const TagParts chosen = AddPill(item, "Chosen", plate, Tone::Green);
  logic.selectedTextBg = chosen.image;
  logic.keeperSelectedName = chosen.label;
  // The tick belongs to the pill and so shows and hides with it, yet it sits at the item's top
  // right: the pill's middle is 14 + 19 = 33 above the item's bottom, and 196 more makes 229 of
  // the item's 250.
  Image& tick = AddIcon(chosen.object, "Tick", On(anchor::kRight, -12, 196, 40, 40), "Icons/Check");
  Animate(tick, PopIn(tick.GetObject()));
}

}  // namespace

// The manager sits on the shared pop-up layer, not on the pop-up, so it stays active while the
// pop-up is hidden.
void AddKeeperSelector(const HomeShell& shell) {
  auto& logic = shell.popUps.Add<KeeperSelectorManager>();
  const auto popup =
      AddPopup(shell.popUps, "Keepers", {980, 440}, {"home", "keepers_title", "Pick your keeper"});
  popup.close->AddClick(logic, &KeeperSelectorManager::Close);
  logic.panelHolder = Hidden(popup.object);
  logic.gridHolder = AddRow(AddWell(popup.body, "Well", AlongTop(8, 282)), "Grid", Stretch());
  logic.keeperPrefab = {"Keeper", BuildKeeper};
  logic.keeperValue =
      AddEmblem(popup.body, "Health", Bottom(-300, 0, 72, 72), "Icons/Defence").label;
  AddText(popup.body, "Hint", Bottom(50, 4, 600, 64), kBody.Left(),
          {"home", "keepers_hint", "All keepers have this much health. It rises with your level."});
}

}  // namespace kv

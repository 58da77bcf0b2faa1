// The pop-up of a match box.
#include "core/display/display.h"
#include "economy/boxes/box_pop_up_controller.h"
#include "scenes/economy/economy_parts.h"
#include "scenes/kit/shortage.h"

namespace kv {
namespace {

using namespace kit;
using Logic = BoxPopUpController;

// Shared by the row and its buttons, so that they fill it from top to bottom.
constexpr float kDealHeight = 88;

// Lays out every way to open the box in one row and leaves the choice between them to the logic.
// The clock and the four buttons are 1242 wide together in a window of 760, so they cannot all be
// active at once. The clock, "Video" and "FinishNow" come to 686.
void AddUnlockButtons(Object& body, Logic& logic) {
  Object& row = AddRow(body, "Buttons", AlongBottom(0, kDealHeight));
  // One call fills two fields: the label goes to `value`, which is taken by reference, and the
  // button is returned for the caller to assign.
  const auto add = [&](std::string name, float width, Tone tone, const Words& caption,
                       std::string_view icon, void (Logic::*click)(), Handle<Label>& value) {
    const DealButton deal =
        AddDealButton(row, std::move(name), Sized(width, kDealHeight), tone, caption, icon);
    value = deal.value;
    return Handle(deal.parts.OnClick(logic, click).button);
  };

  Object& clock = AddWell(row, "TimeLeft", Sized(240, kDealHeight - kGap));
  logic.timeleftHolder = clock;
  logic.timeLeft = AddIconText(clock, "Time", At(0, 0, 220, 38), "Icons/Clock", kNumber).label;
  logic.reduceTimeButton = add("Video", 210, Tone::Violet, {"boxes", "speed_up", "Speed up"},
                               "Icons/Video", &Logic::ReduceTimeWithVideo, logic.reduceTimeText);
  logic.buyAccelerateButton =
      add("FinishNow", 236, Tone::Gold, {"boxes", "open_now", "Open now"}, "Icons/Coin",
          &Logic::BuyAcceleration, logic.priceAccelerationText);
  logic.unlockButton = add("Unlock", 320, Tone::Green, {"boxes", "start_unlock", "Start unlock"},
                           "Icons/Clock", &Logic::StartUnlock, logic.timeButtonText);
  logic.buyTimeoutButton = add("OpenNow", 236, Tone::Gold, {"boxes", "open_now", "Open now"},
                               "Icons/Coin", &Logic::BuyTimeout, logic.priceBuyOutText);
  // A child of the button, placed to the left of it. It comes and goes with the button and takes
  // no room in the row.
  AddText(*logic.buyTimeoutButton, "Reason", On(anchor::kLeft, -122, 0, 220, 70),
          kBody.Right().Tinted(kMist), {"boxes", "another_unlocking", "Another box is unlocking"});
}

}  // namespace

// The logic sits on the root, which stays active, while the window below it starts hidden.
void AddBoxPopUp(Object& layer) {
  Object& root = AddBox(layer, "BoxPopUp");
  auto& logic = root.Add<Logic>();
  // The two colours between which the logic can switch a price.
  logic.redPriceColor = kUnaffordableColor;
  logic.whitePriceColor = kWhite;

  const PopupParts popup = AddPopup(root, "Window", kBoxPopUpSize, {}, {.tone = Tone::Blue});
  popup.close->AddClick(logic, &Logic::Close);
  logic.popUpBg = Hidden(popup.object);
  logic.boxPopUpHolder = popup.frame;
  logic.boxName = popup.title;

  const BoxContents contents = AddBoxContents(popup.body);
  // The logic gets no handle for this row, so it stays hidden here and the rare and epic rows
  // share the line.
  Hidden(contents.legendary.object);
  logic.boxImage = contents.image;
  logic.divisionText = contents.division;
  logic.cashAmount = contents.cash;
  logic.cardAmount = contents.cards;
  logic.rareAmount = contents.rare.label;
  logic.epicAmount = contents.epic.label;
  logic.rareHolder = contents.rare.object;
  logic.epicHolder = contents.epic.object;
  logic.guaranteesHolder = contents.guarantees;
  AddUnlockButtons(popup.body, logic);

  // Added to the root after the window, not inside it, so it lies on top and does not depend on
  // the window being shown.
  logic.notEnoughCoinsHolder =
      AddShortage(root, "NotEnough", {"shops", "not_enough_coins", "Not enough coins"},
                  {"shops", "not_enough_coins_go_shop", "Do you want to go to the shop?"},
                  Bind(logic, &Logic::CloseNotEnoughCoins), Bind(logic, &Logic::CloseAndGoShop))
          .object;
}

}  // namespace kv

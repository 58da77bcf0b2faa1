/*
 * Fills the block of the special offer from the shop's JSON and sells the bundle for coins, cash
 * or real money. Init stores the JSON in the static data, from which the later steps read it: the
 * tiles, the titles and the buy button are rebuilt, and a one-second countdown asks ShopServices
 * for a new shop when the time is up. The buy methods depend on what Init has left behind, since
 * they take the box type from the tiles and compare the balance with the amount that SetBuyButton
 * stored.
 */
#include "economy/shop/offer_manager.h"

#include "core/display/display.h"
#include "core/translations/durations.h"
#include "core/user/user.h"
#include "economy/shop/iap_manager.h"
#include "economy/shop/offer_item.h"
#include "economy/shop/shop_manager.h"
#include "economy/shop/shop_services.h"
#include "platform/base/log.h"
#include "platform/data/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

PaymentResourceType PaymentTypeOf(const Json& offer) {
  return PaymentResourceType{offer["payment"]["type"].RequiredInt()};
}

float TimerOf(const Json& offer) {
  const auto seconds = TryParseFloat(offer["timer"].Text());
  if (!seconds) throw ParseError("The offer has no timer");
  return *seconds;
}

}  // namespace

bool OfferManager::IsOfferAvailable() {
  return !Services::noRealMoney && data.Exists();
}

void OfferManager::Init(const Json& offer) {
  // Stored before the check, because IsOfferAvailable looks at data and not at the argument.
  data = offer;
  if (!IsOfferAvailable()) return HideOffer();
  // Read here as well as in SetBuyButton, since only a real-money offer has a store product to
  // refresh. A missing type throws before the old tiles are touched.
  paymentType = PaymentTypeOf(data);
  if (paymentType == PaymentResourceType::real) {
    Find<IAPManager>()->RefreshOfferProduct(data["payment"]);
  }
  refreshing = false;
  DestroyPreviousItems();
  ShowOffer();
  CreateOfferItems();
  SetTitle();
  SetBuyButton();
  timeLeftWhenCreated = TimerOf(data);
  CountDown();
  // Compares with the amount that SetBuyButton has just stored, so it has to come after it.
  HasEnoughResources() ? SetCanBuyResourcesColor() : SetNotEnoughResourcesColor();
  // Init runs again at each refill of the shop. The running routine reads the fields afresh every
  // second, so it serves the new offer too.
  if (!routine.IsRunning()) routine = StartRoutine(UpdateTimeoutsRoutine());
}

// The plus signs go as well, being OfferItem tiles that were never filled.
void OfferManager::DestroyPreviousItems() {
  for (const auto& tile : gridParent->GetAllInChildren<OfferItem>(true)) {
    tile->GetObject().Destroy();
  }
}

void OfferManager::CreateOfferItems() {
  const Json items = data["items"];
  // A lone item gets the big tile, and its ParseError leaves Init. Among several items a bad one
  // is only logged, and the loop goes on with the next.
  if (items.Size() == 1) return AddTile(bigItemPrefab).Get<OfferItem>()->Init(items[0]);
  for (int i = 0; i < items.Size(); ++i) {
    try {
      AddTile(smallItemPrefab).Get<OfferItem>()->Init(items[i]);
      // No plus follows the last item: three items give item, plus, item, plus, item.
      if (i + 1 < items.Size()) AddTile(plusItemPrefab);
    } catch (const ParseError& failure) {
      LogError("Error parsing offers on shop: {}", failure.what());
    }
  }
}

Object& OfferManager::AddTile(const Template& recipe) {
  return Instantiate(recipe, gridParent);
}

void OfferManager::SetTitle() {
  const bool hasSubtitle = data.Has("subtitle");
  SetShown(title, hasSubtitle);
  SetShown(subtitle, hasSubtitle);
  SetShown(titleSolo, !hasSubtitle);
  title->text = titleSolo->text = data["title"].Text();
  subtitle->text = data["subtitle"].Text();
  // A value_mult of 3 shows as "X3".
  valueOffer->text = "X" + data["value_mult"].Text();
}

// ShopManager also calls this by itself when the store's products have arrived, because only then
// is the real-money price known. Until that call the price label keeps its old text.
void OfferManager::SetBuyButton() {
  paymentType = PaymentTypeOf(data);
  const bool isReal = paymentType == PaymentResourceType::real;
  const bool isCoins = paymentType == PaymentResourceType::coins;
  // An unknown type leaves the buttons, the amount and the price as they were.
  if (!isReal && !isCoins && paymentType != PaymentResourceType::cash) return;
  SetShown(buttonResources, !isReal);
  SetShown(buttonIAP, isReal);
  if (!isReal) {
    SetShown(coinsImage, isCoins);
    SetShown(cashImage, !isCoins);
    paymentAmoutValue = data["payment"]["amount"].RequiredInt();
    resourcesAmount->SetNumber(paymentAmoutValue);
  } else if (IAPManager::offerProduct) {
    paymentAmount->text = IAPManager::offerProduct->localizedPriceString;
  }
}

void OfferManager::SetNotEnoughResourcesColor() {
  resourcesAmount->color = kUnaffordableColor;
}

void OfferManager::SetCanBuyResourcesColor() {
  resourcesAmount->color = kWhite;
}

bool OfferManager::HasEnoughResources() const {
  if (paymentType == PaymentResourceType::coins) return User::coins >= paymentAmoutValue;
  if (paymentType == PaymentResourceType::cash) return User::cash >= paymentAmoutValue;
  return true;
}

// A plus sign has type 0, which equals no OfferItemType, so the search passes over it. An offer
// without a box yields Amateur.
BoxType OfferManager::FirstBoxType() const {
  for (const auto& tile : gridParent->GetAllInChildren<OfferItem>(true)) {
    if (tile->type == OfferItemType::box) return tile->bt;
  }
  return BoxType::Amateur;
}

void OfferManager::BuyOfferResources() {
  if (HasEnoughResources()) {
    Find<ShopServices>()->BuyOffer(FirstBoxType());
  } else if (const auto shop = Find<ShopManager>()) {
    shop->OpenNotEnoughResources(paymentType == PaymentResourceType::coins);
  }
}

void OfferManager::OpenRealMoneyPayment() {
  // value() throws while there is no store product, so this needs the products to be loaded.
  Find<ShopServices>()->InsertTemporalPaymentOffer(IAPManager::offerProduct.value().GetSKU(), true,
                                                   FirstBoxType());
}

// The offer's timer is as old as the roll, however often the shop has been filled from it since.
void OfferManager::CountDown() {
  // With a timer of 3600 and a roll that is 600 seconds old, 3000 are left. Working from the
  // roll's age keeps late ticks from adding up.
  timeLeft = timeLeftWhenCreated - static_cast<float>(ShopManager::SecondsSinceRoll());
  UpdateTimer();
}

void OfferManager::UpdateTimer() {
  if (timerOffer) timerOffer->text = DurationText(static_cast<int>(timeLeft), {.days = false});
}

Routine OfferManager::UpdateTimeoutsRoutine() {
  while (true) {
    co_await Seconds(1);
    CountDown();
    // The flag stays set until the next Init, so an expired timer asks for one refresh and not for
    // one each second.
    if (refreshing || timeLeft > 0) continue;
    refreshing = true;
    Find<ShopServices>()->RefreshShop();
  }
}

}  // namespace kv

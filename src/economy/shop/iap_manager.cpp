/*
 * Keeps the list of products sold for real money, fills in the store's prices, and carries each
 * purchase from the store to the backend. The start-up reply sets the products, which leads to the
 * store's initialisation and then to OnInitialized. A purchase goes through ProcessPurchase and
 * Confirm, and is held in unconfirmed_ until CompletePurchase ends it. The product lists are
 * static, so they can be read without the component.
 */
#include "economy/shop/iap_manager.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/start_up/start_up_readers.h"
#include "core/user/user.h"
#include "economy/shop/shop_items.h"
#include "economy/shop/shop_services.h"
#include "platform/base/log.h"
#include "platform/data/json.h"
#include "platform/scene/scenes.h"
#include "platform/system/device.h"

namespace kv {
namespace {

IAPProduct ReadProduct(const Json& entry) {
  IAPProduct product;
  product.bdId = entry["id"].RequiredInt();
  // Both stores use the same identifier, which is why GetSKU can return either one.
  product.androidSKU = product.iosSKU = entry["product"].Text();
  return product;
}

IAPProduct ReadCoinPack(const Json& entry) {
  IAPProduct pack = ReadProduct(entry);
  pack.name = entry["nombre"].Text();
  pack.coinsAmount = entry["packs"].RequiredInt();
  return pack;
}

std::vector<std::string> AllSKUs() {
  std::vector<std::string> skus;
  for (const IAPProduct& product : IAPManager::products) skus.push_back(product.GetSKU());
  if (IAPManager::offerProduct) skus.push_back(IAPManager::offerProduct->GetSKU());
  return skus;
}

bool StoreKnows(const std::string& sku) {
  return Store::Get().FindProduct(sku).has_value();
}

void TakeStorePrice(IAPProduct& product) {
  const auto listed = Store::Get().FindProduct(product.GetSKU());
  // A product that the store does not list keeps the price and currency it had.
  if (!listed) return;
  product.currency = listed->isoCurrencyCode;
  product.price = listed->localizedPrice;
  product.localizedPriceString = listed->localizedPriceString;
}

}  // namespace

void IAPManager::OnCreate() {
  GetObject().KeepAcrossScenes();
}

void IAPManager::SetProducts(const Json& purchases, const Json& offerPayment) {
  products.clear();
  for (const Json& entry : purchases) products.push_back(ReadCoinPack(entry));
  if (static_cast<PaymentResourceType>(offerPayment["type"].Int()) == PaymentResourceType::real) {
    offerProduct = ReadProduct(offerPayment);
  }
  // After a second start-up, as for another language, the new records need their prices again.
  if (IsInitialized() && std::ranges::all_of(AllSKUs(), StoreKnows)) {
    // The store already knows all the products, so their prices are read again and the event is
    // raised without another initialisation.
    OnInitialized();
  } else {
    InitializePurchasing();
  }
}

void IAPManager::RefreshOfferProduct(const Json& offerPayment) {
  IAPProduct product = ReadProduct(offerPayment);
  // An unchanged offer returns here, which spares the store a needless initialisation.
  if (product.GetSKU() == (offerProduct ? offerProduct->GetSKU() : "")) return;
  offerProduct = std::move(product);
  InitializePurchasing();
}

std::optional<IAPProduct> IAPManager::GetProductBySKU(std::string_view sku) {
  // Coin packs are searched before the offer, so a pack wins if both share an identifier. The
  // result is a copy, and changes to it do not reach the list.
  const auto pack = std::ranges::find(products, sku, &IAPProduct::androidSKU);
  if (pack != products.end()) return *pack;
  return offerProduct && offerProduct->GetSKU() == sku ? offerProduct : std::nullopt;
}

void IAPManager::InitializePurchasing() {
  if (IsInitialized()) LogInfo("Reinitialize Purchasing");
  // Passes the full list each time, packs and offer together, also when only the offer is new.
  Store::Get().Initialise(AllSKUs(), *this);
}

void IAPManager::OnInitialized() {
  // Prices are filled in before the event, so that its listeners can draw them at once.
  std::ranges::for_each(products, TakeStorePrice);
  if (offerProduct) TakeStorePrice(*offerProduct);
  EventManager::IAPLoadedFromStoreEvent();
}

void IAPManager::OnInitializeFailed(std::string_view reason) {
  LogInfo("OnInitializeFailed InitializationFailureReason:{}", reason);
}

void IAPManager::BuyProductID(std::string_view productId) {
  if (!IsInitialized()) return LogInfo("BuyProductID FAIL. Not initialized.");
  const auto product = Store::Get().FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    return LogInfo(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
  }
  LogInfo("Purchasing product asychronously: '{}'", productId);
  Store::Get().InitiatePurchase(*product);
}

// An offer that was paid for in an earlier run may be off sale by now; its reservation still holds.
PurchaseResult IAPManager::ProcessPurchase(const StorePurchase& purchase) {
  // Only a purchase with neither a reservation nor a known product is finished here; one of the
  // two is enough to go on.
  if (!Reservation::Claim(purchase) && !GetProductBySKU(purchase.product.id)) {
    return PurchaseResult::Complete;
  }
  LogInfo("ProcessPurchase: PASS. Product: '{}'", purchase.product.id);
  lastProductBought = purchase;
  // Recorded before Confirm, which may return without sending anything; ConfirmPendingPurchases
  // can then try again. If the store delivers the same transaction twice, emplace keeps the first
  // record.
  unconfirmed_.emplace(purchase.transactionId, purchase);
  Confirm(purchase);
  return PurchaseResult::Pending;
}

void IAPManager::ConfirmPendingPurchases() {
  // CompletePurchase erases from this map, so it must not run inside a Confirm call made here:
  // erasing the current entry would invalidate the loop's iterator.
  for (const auto& [transactionId, purchase] : unconfirmed_) Confirm(purchase);
}

// It waits while there is no shop, no reference to send, or another user than the one who paid.
void IAPManager::Confirm(const StorePurchase& purchase) {
  const auto services = Find<ShopServices>();
  const auto reservation = Reservation::Claim(purchase);
  // Returning leaves the purchase in unconfirmed_, so nothing is lost by the wait.
  if (!services || !reservation || reservation->userId != User::id) return;
  if (reservation->isOffer) {
    services->BuyOfferRealMoney(purchase, *reservation);
  } else {
    services->BuyCoinsRealMoney(purchase, *reservation);
  }
}

void IAPManager::CompletePurchase(const StorePurchase& purchase) {
  // The store is told before the reservation is dropped, because a purchase delivered again
  // without its reservation would stop in Confirm. The map entry goes last, as the argument may
  // refer to that very entry.
  Store::Get().CompletePurchase(purchase.transactionId);
  Reservation::Forget(purchase);
  unconfirmed_.erase(purchase.transactionId);
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, std::string_view reason) {
  LogInfo("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id, reason);
}

void IAPManager::RestorePurchases() {
  if (!IsInitialized()) return LogInfo("RestorePurchases FAIL. Not initialized.");
  if (!Store::Get().CanRestore()) {
    return LogInfo("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                   Device::model);
  }
  LogInfo("RestorePurchases started ...");
  Store::Get().RestoreTransactions([](bool result) {
    LogInfo(
        "RestorePurchases continuing: {}. If no further messages, no purchases available to "
        "restore.",
        result);
  });
}

namespace {

// The initialiser registers the reader before any start-up reply is handled. The reader
// dereferences what Find returns, so the manager must be in the scene when the reply arrives.
[[maybe_unused]] const bool kReadsProducts =
    StartUpReaders::Add(StartUpPart::Products, [](const Json& response) {
      Find<IAPManager>()->SetProducts(response["purchases"],
                                      response["usuario"]["shop"]["offer"]["payment"]);
    });

}  // namespace

}  // namespace kv

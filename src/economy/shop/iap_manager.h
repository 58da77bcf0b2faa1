// The products that are sold for real money: the coin packs, and sometimes the special offer.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/outside/store.h"

namespace kv {

class Json;

struct IAPProduct {
  const std::string& GetSKU() const { return androidSKU; }

  int bdId = 0;  // The backend's number, from 1.
  std::string androidSKU;
  std::string iosSKU;
  std::string name;
  int coinsAmount = 0;

  // Replaced when the store reports its prices.
  float price = 10.99f;
  std::string currency = "€";
  std::string localizedPriceString;
};

class IAPManager : public StoreListener {
public:
  static inline std::vector<IAPProduct> products;
  static inline std::optional<IAPProduct> offerProduct;
  static inline std::optional<StorePurchase> lastProductBought;

  void OnCreate() override;

  // Takes the start-up reply's "purchases", and the offer's "payment", which may be absent.
  void SetProducts(const Json& purchases, const Json& offerPayment);
  // Makes the store learn of the offer's product, if that is a new one.
  void RefreshOfferProduct(const Json& offerPayment);
  static std::optional<IAPProduct> GetProductBySKU(std::string_view sku);

  void InitializePurchasing();
  static bool IsInitialized() { return Store::Get().IsInitialised(); }
  static void BuyProductID(std::string_view productId);
  static void RestorePurchases();

  // A purchase stays pending with the store until the backend has answered its confirmation.
  void ConfirmPendingPurchases();
  void CompletePurchase(const StorePurchase& purchase);

  void OnInitialized() override;
  void OnInitializeFailed(std::string_view reason) override;
  PurchaseResult ProcessPurchase(const StorePurchase& purchase) override;
  void OnPurchaseFailed(const StoreProduct& product, std::string_view reason) override;

private:
  static void Confirm(const StorePurchase& purchase);

  std::map<std::string, StorePurchase> unconfirmed_;  // By transaction.
};

}  // namespace kv

// The store that sells consumable products for real money.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outside/outside_service.h"
#include "platform/scene/component.h"

namespace kv {

struct StoreProduct {
  std::string id;
  bool availableToPurchase = false;
  float localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string localizedPriceString;
};

struct StorePurchase {
  StoreProduct product;
  std::string receipt;
  std::string transactionId;
};

// A pending purchase is reported again at every initialisation, until it is completed.
enum class PurchaseResult { Complete, Pending };

class StoreListener : public Component {
public:
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(std::string_view reason) = 0;
  virtual PurchaseResult ProcessPurchase(const StorePurchase& purchase) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, std::string_view reason) = 0;
};

class Store : public OutsideService<Store> {
public:
  virtual void Initialise(const std::vector<std::string>& /*productIds*/, StoreListener& listener) {
    listener.OnInitializeFailed("PurchasingUnavailable");
  }
  virtual bool IsInitialised() const { return false; }
  // Knows the products that it was initialised with.
  virtual std::optional<StoreProduct> FindProduct(std::string_view /*id*/) const { return {}; }

  virtual void InitiatePurchase(const StoreProduct& /*product*/) {}
  virtual void CompletePurchase(std::string_view /*transactionId*/) {}

  // Only the stores of some platforms can report earlier transactions on request.
  virtual bool CanRestore() const { return false; }
  virtual void RestoreTransactions(const std::function<void(bool)>& done) { done(false); }
};

}  // namespace kv

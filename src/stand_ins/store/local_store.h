// The stand-in for the platform's store. It asks for a confirmation, and charges nothing. Like a
// real one it remembers a purchase, across restarts, until the game has completed it.
#pragma once

#include "platform/outside/store.h"

namespace kv {

class LocalStore : public Store {
public:
  void Initialise(const std::vector<std::string>& productIds, StoreListener& listener) override;
  bool IsInitialised() const override { return static_cast<bool>(listener_); }
  std::optional<StoreProduct> FindProduct(std::string_view id) const override;
  void InitiatePurchase(const StoreProduct& product) override;
  void CompletePurchase(std::string_view transactionId) override;

  static std::vector<StorePurchase> PendingPurchases();

private:
  static void EndDialog(Handle<StoreListener> listener, const StoreProduct& product,
                        bool confirmed);

  std::vector<std::string> productIds_;
  Handle<StoreListener> listener_;
};

}  // namespace kv

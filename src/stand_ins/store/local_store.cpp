#include "stand_ins/store/local_store.h"

#include <algorithm>
#include <array>
#include <random>

#include "platform/data/json.h"
#include "platform/data/preferences.h"
#include "protocol/stand_in_receipt.h"
#include "stand_ins/store/store_dialog.h"

namespace kv {
namespace {

constexpr std::string_view kPendingKey = "stand_in_store_pending";

struct Listing {
  std::string_view id;
  float euros;
};

constexpr std::array<Listing, 4> kPriceList{{{"kickvale.coins.small", 0.99f},
                                             {"kickvale.coins.medium", 4.99f},
                                             {"kickvale.coins.large", 9.99f},
                                             {"kickvale.offer.captain", 2.99f}}};

StoreProduct Describe(std::string_view id) {
  const auto* listing = std::ranges::find(kPriceList, id, &Listing::id);
  if (listing == kPriceList.end()) return {.id = std::string(id)};
  return {std::string(id), true, listing->euros, "EUR", fmt::format("€{:.2f}", listing->euros)};
}

StorePurchase Receipted(std::string_view productId, const std::string& transactionId) {
  return {Describe(productId), protocol::StandInReceipt(productId, transactionId), transactionId};
}

// Not from the game's seed: a server takes each id once, whichever device it comes from.
std::string NewTransactionId() {
  std::random_device chance;
  return fmt::format("{:08x}{:08x}{:08x}", chance(), chance(), chance());
}

void SavePending(const std::vector<StorePurchase>& purchases) {
  std::vector<Json::Member> members;
  members.reserve(purchases.size());
  for (const StorePurchase& each : purchases) {
    members.emplace_back(each.transactionId, each.product.id);
  }
  Preferences::SetString(kPendingKey, Json::Object(std::move(members)).Dump());
}

void Report(StoreListener& listener, const StorePurchase& purchase) {
  if (listener.ProcessPurchase(purchase) == PurchaseResult::Complete) {
    Store::Get().CompletePurchase(purchase.transactionId);
  }
}

}  // namespace

void LocalStore::Initialise(const std::vector<std::string>& productIds, StoreListener& listener) {
  productIds_ = productIds;
  listener_ = listener;
  listener.OnInitialized();
  for (const StorePurchase& purchase : PendingPurchases()) Report(listener, purchase);
}

std::optional<StoreProduct> LocalStore::FindProduct(std::string_view id) const {
  if (std::ranges::find(productIds_, id) == productIds_.end()) return std::nullopt;
  return Describe(id);
}

void LocalStore::InitiatePurchase(const StoreProduct& product) {
  if (StoreDialog::IsOpen()) return listener_->OnPurchaseFailed(product, "ExistingPurchasePending");
  StoreDialog::Open(product, std::bind_front(EndDialog, listener_, product));
}

void LocalStore::EndDialog(Handle<StoreListener> listener, const StoreProduct& product,
                           bool confirmed) {
  if (!confirmed) return listener->OnPurchaseFailed(product, "UserCancelled");
  std::vector<StorePurchase> pending = PendingPurchases();
  pending.push_back(Receipted(product.id, NewTransactionId()));
  SavePending(pending);
  Report(*listener, pending.back());
}

void LocalStore::CompletePurchase(std::string_view transactionId) {
  std::vector<StorePurchase> pending = PendingPurchases();
  std::erase_if(pending, [&](const auto& each) { return each.transactionId == transactionId; });
  SavePending(pending);
}

std::vector<StorePurchase> LocalStore::PendingPurchases() {
  std::vector<StorePurchase> pending;
  const Json saved = Json::Parse(Preferences::GetString(kPendingKey));
  for (const Json& entry : saved) pending.push_back(Receipted(entry.Text(), entry.Key()));
  return pending;
}

}  // namespace kv

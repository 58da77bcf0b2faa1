/*
 * Stores a reservation in the preferences as JSON, first under its product and then under the
 * transaction that paid for it. Keep writes the product's record before the purchase, Claim moves
 * it to the transaction, and Forget deletes the transaction's record.
 */
#include "economy/shop/reservation.h"

#include "platform/data/json.h"
#include "platform/data/preferences.h"
#include "platform/outside/store.h"

namespace kv {
namespace {

std::string ProductKey(const std::string& sku) {
  return "reserved_product:" + sku;
}

std::string TransactionKey(const StorePurchase& purchase) {
  return "unconfirmed_purchase:" + purchase.transactionId;
}

}  // namespace

// There is one record per product, so a second Keep for the same SKU replaces the first.
void Reservation::Keep() const {
  const Json record = Json::Object({{"offer", isOffer ? 1 : 0},
                                    {"box", static_cast<int>(boxType)},
                                    {"user", userId},
                                    {"reference", temporalPaymentReference}});
  Preferences::SetString(ProductKey(productToBuySKU), record.Dump());
}

std::optional<Reservation> Reservation::Claim(const StorePurchase& purchase) {
  const std::string key = TransactionKey(purchase);
  const std::string productKey = ProductKey(purchase.product.id);
  // A transaction that already has its record leaves the product's alone, as that one belongs to a
  // later purchase.
  if (!Preferences::HasKey(key) && Preferences::HasKey(productKey)) {
    // Copied before the deletion, so that a stop between the two steps does not lose the record.
    Preferences::SetString(key, Preferences::GetString(productKey));
    Preferences::DeleteKey(productKey);
  }
  const Json record = Json::Parse(Preferences::GetString(key));
  if (!record) return std::nullopt;
  return Reservation{.productToBuySKU = purchase.product.id,
                     .isOffer = record["offer"].Int() != 0,
                     .boxType = BoxType{record["box"].Int()},
                     .userId = record["user"].Int(),
                     .temporalPaymentReference = record["reference"].Text()};
}

void Reservation::Forget(const StorePurchase& purchase) {
  Preferences::DeleteKey(TransactionKey(purchase));
}

}  // namespace kv

/*
 * Stores a purchase under its reference with no transaction, looks it up by that reference, and
 * later ties it to the one transaction that paid for it.
 */
#include "server/backend/storage/payments.h"

#include "server/backend/storage/database.h"

namespace kv::server {

// The values follow the table's column order, and a reference already in use makes the insert
// throw.
void ReservePayment(Database& database, const Payment& payment) {
  database.Run("INSERT INTO payments VALUES (?, ?, ?, ?, ?, NULL)", payment.reference,
               payment.userId, payment.product, payment.offerId, payment.division);
}

std::optional<Payment> FindPayment(Database& database, const std::string& reference) {
  Payment found{.reference = reference};
  const bool exists = database.ReadInto(
      std::tie(found.userId, found.product, found.offerId, found.division, found.transactionId),
      "SELECT user_id, product, offer_id, division, transaction_id FROM payments"
      " WHERE reference = ?",
      reference);
  return exists ? std::optional(found) : std::nullopt;
}

// OR IGNORE skips the row when the UNIQUE transaction_id is held by another payment, so no row
// counts as changed. An unknown reference gives false as well; repeating the same pair gives true.
bool MarkPaid(Database& database, const std::string& reference, const std::string& transactionId) {
  return database.Run("UPDATE OR IGNORE payments SET transaction_id = ? WHERE reference = ?",
                      transactionId, reference) == 1;
}

}  // namespace kv::server

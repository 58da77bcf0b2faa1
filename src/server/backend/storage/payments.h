// Real-money purchases, from their reservation to the store transaction that paid for them.
#pragma once

#include <optional>
#include <string>

namespace kv::server {

class Database;

struct Payment {
  std::string reference;
  int userId = 0;
  std::string product;
  int offerId = 0;  // 0 for a coin pack.
  int division = 0;
  std::string transactionId;  // Empty until it is paid.
};

void ReservePayment(Database& database, const Payment& payment);
std::optional<Payment> FindPayment(Database& database, const std::string& reference);
// False when that transaction has paid for something else.
bool MarkPaid(Database& database, const std::string& reference, const std::string& transactionId);

}  // namespace kv::server

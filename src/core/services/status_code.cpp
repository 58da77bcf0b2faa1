/*
 * Compares the status as a number; an absent one matches no code. Succeeded leaves the list of
 * good codes to Services::IsCorrectStatus.
 */
#include "core/services/status_code.h"

#include "core/services/services.h"
#include "platform/data/json.h"

namespace kv {

bool HasStatus(const Json& reply, StatusCode status) {
  return reply["status"].TryInt() == static_cast<int>(status);
}

bool Succeeded(const Json& reply) {
  const std::optional<int> status = reply["status"].TryInt();
  return status && Services::IsCorrectStatus(*status);
}

}  // namespace kv

#include "core/services/status_code.h"

#include "platform/data/json.h"

namespace kv {

bool HasStatus(const Json& reply, StatusCode status) {
  return reply["status"].TryInt() == static_cast<int>(status);
}

bool Succeeded(const Json& reply) {
  return HasStatus(reply, StatusCode::Ok) || HasStatus(reply, StatusCode::OkWithMessage);
}

}  // namespace kv

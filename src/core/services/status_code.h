// The one test of whether a backend reply is a success, and of its status.
#pragma once

#include "protocol/status_code.h"

namespace kv {

class Json;

// False for a reply whose status is absent or not a number.
bool HasStatus(const Json& reply, StatusCode status);

// Ok or OkWithMessage. Completions also get replies that did not parse; those are failures.
bool Succeeded(const Json& reply);

}  // namespace kv

// Requests to a running server over real HTTP, as a test sends them, one at a time.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/net/http.h"

namespace kv {

// Waits for the whole reply. Without a form, the request is a GET.
DownloadRef Send(int port, const std::string& path, std::optional<Form> form);

// Posts the form to an action such as "Users/register" and gives its parsed reply.
nlohmann::json Call(int port, const std::string& route, const Form& form);

}  // namespace kv

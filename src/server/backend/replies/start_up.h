// The reply that a game starts from, after getData or register.
#pragma once

#include <string>
#include <string_view>

#include "server/backend/request.h"

namespace kv::server {

// For a device without a user: the configuration and the texts, and an empty ticket.
Json VisitorReply(const Content& content, std::string_view language);

Json StartUpReply(Request& request, Account& user, const std::string& ticket);

Json TextsJson(const Texts& texts);

}  // namespace kv::server

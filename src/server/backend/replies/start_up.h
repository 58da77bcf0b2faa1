// The reply that a game starts from, after getData or register.
#pragma once

#include <string>
#include <string_view>

#include "server/backend/request.h"

namespace kv::server {

// For a device without a user: the configuration and the texts, and an empty ticket.
Json VisitorReply(const Content& content, std::string_view language);
// The same as members of a reply, each as `,"name":value`, from what the cache keeps.
void WriteVisitorReply(ReplyCache& cache, const Content& content, std::string_view language,
                       JsonText& out);

Json StartUpReply(Request& request, Account& user, const std::string& ticket);
void WriteStartUpReply(Request& request, Account& user, const std::string& ticket, JsonText& out);

Json TextsJson(const Texts& texts);

}  // namespace kv::server

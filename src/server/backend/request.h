// What an action works with, and how a controller lists its actions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/actions.h"
#include "protocol/status_code.h"
#include "server/backend/form.h"
#include "server/backend/replies/json.h"
#include "server/backend/replies/json_text.h"
#include "server/backend/replies/reply_cache.h"
#include "server/backend/rules/world.h"
#include "server/backend/storage/accounts.h"
#include "server/backend/storage/devices.h"

namespace kv::server {

// Lives inside one transaction. Changed accounts are saved when the action returns.
struct Request {
  Form form;
  const World& world;
  const BackendOptions& options;
  Database& database;
  Accounts& accounts;
  Devices devices;
  ReplyCache& cache;
  // The owner of the ticket. Null only in actions that are open to anyone.
  Account* sender = nullptr;

  Account& User() const { return *sender; }
  // In the sender's language.
  const Texts& UserTexts() const { return world.content.TextsIn(sender->language); }
};

enum class Access { User, Anyone };

struct Action {
  protocol::Endpoint endpoint;
  // Gives the reply, whose status is Ok unless it sets one, or throws Refusal or BadRequest.
  Json (*run)(Request&);
  StatusCode refusal = StatusCode::ErrorWithCustomMessage;
  Access access = Access::User;
  // For the busiest actions, in place of `run`: writes the members of a reply whose status is Ok,
  // each as `,"name":value`.
  void (*write)(Request&, JsonText&) = nullptr;
  // What of the sender's account is read before the action runs. An action that reads less asks
  // the accounts for the rest before it uses it.
  unsigned senderParts = kAllParts;
  // Most of the time writes nothing, and so starts without the write lock, which it takes only
  // when it writes.
  bool mostlyReads = false;
};

using Actions = std::vector<Action>;

}  // namespace kv::server

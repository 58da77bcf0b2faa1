// KVQConfig: starting up and renewing a session.
#include "server/backend/controllers/controllers.h"
#include "server/backend/controllers/posted.h"
#include "server/backend/replies/start_up.h"
#include "server/backend/rules/visits.h"

namespace kv::server {
namespace {

// Without a "url" the game keeps the address that it reached us at.
Json GetUrl(Request& request) {
  request.form.Text("version", {0, kIdentifier.most});
  return {{"KVQConfig", Json::object()}};
}

void GetData(Request& request, JsonText& reply) {
  Account* user = UserOfPostedDevice(request);
  // A device without a user has no language setting to go by, so the visitor's reply is in
  // English.
  if (!user) return WriteVisitorReply(request.cache, request.world.content, kEnglish, reply);
  // The gift is settled before this visit is noted, so it is judged on the account as earlier
  // visits left it. Both come before the reply, which then shows their effects.
  GiveComebackGift(*user, request.world);
  NoteVisit(*user, request.world);
  WriteStartUpReply(request, *user, request.devices.IssueTicket(PostedDevice(request)), reply);
}

Json RefreshTicket(Request& request) {
  // The action is open to anyone, so the device has to be matched to a user here before a ticket
  // is issued.
  Require(UserOfPostedDevice(request) != nullptr, "the device has no user");
  return {{"KVQConfig", {{"ticket", request.devices.IssueTicket(PostedDevice(request))}}}};
}

}  // namespace

Actions ConfigActions() {
  return {
      {.endpoint = protocol::config::kGetUrl, .run = GetUrl, .access = Access::Anyone},
      {.endpoint = protocol::config::kGetData,
       .run = nullptr,
       .access = Access::Anyone,
       .write = GetData},
      {.endpoint = protocol::config::kRefreshTicket,
       .run = RefreshTicket,
       .access = Access::Anyone},
  };
}

}  // namespace kv::server

#include "stand_ins/social/local_social_network.h"

#include <fmt/format.h>

#include "platform/data/json.h"
#include "platform/data/preferences.h"
#include "platform/data/text.h"
#include "protocol/social_identity.h"
#include "stand_ins/social/portrait_host.h"
#include "stand_ins/social/sign_in_dialog.h"

namespace kv {
namespace {

constexpr std::string_view kSessionKey = "stand_in_social_session";

// Absent while nobody is logged in.
Json Session() {
  return Json::Parse(Preferences::GetString(kSessionKey));
}

void BeginSession(const SignInDetails& details, const std::vector<std::string>& permissions) {
  const std::string token = protocol::AccessTokenFor(ToLower(details.name), details.secretPhrase);
  const std::string granted = fmt::format("{}", fmt::join(permissions, ","));
  const Json session =
      Json::Object({{"name", details.name}, {"token", token}, {"permissions", granted}});
  Preferences::SetString(kSessionKey, session.Dump());
}

// Absent when there is no answer.
Json Answer(std::string_view query) {
  const std::vector<std::string> path = Split(query.substr(0, query.find('?')), '/');
  if (path.size() == 2 && path[1] == "me" && Session()) {
    return Json::Object({{"first_name", Session()["name"].Text()}});
  }
  if (path.size() == 3 && path[2] == "picture") {
    return Json::Object({{"data", Json::Object({{"url", PortraitHost::AddressOf(path[1])}})}});
  }
  return {};
}

}  // namespace

void LocalSocialNetwork::Initialise(const Action& done) {
  isInitialised_ = true;
  done();
}

void LocalSocialNetwork::LogIn(const std::vector<std::string>& permissions, const Action& done) {
  SignInDialog::Open([permissions, done](const std::optional<SignInDetails>& details) {
    if (details) BeginSession(*details, permissions);
    done();
  });
}

void LocalSocialNetwork::LogOut() {
  Preferences::DeleteKey(kSessionKey);
}

std::optional<SocialToken> LocalSocialNetwork::CurrentToken() const {
  const Json session = Session();
  const std::string token = session["token"].Text();
  if (token.empty()) return std::nullopt;
  return SocialToken{protocol::SocialIdOf(token), token, Split(session["permissions"].Text(), ',')};
}

void LocalSocialNetwork::Query(std::string_view query, const GraphCompletion& done) {
  const Json answer = Answer(query);
  done({.rawText = answer.Dump(), .error = answer ? "" : "That query has no answer"});
}

void LocalSocialNetwork::LogAppEvent(std::string_view name, float valueToSum,
                                     const EventParameters& parameters) {
  std::string entry = fmt::format("{} {}", name, valueToSum);
  for (const auto& [key, value] : parameters) entry += fmt::format(" {}={}", key, value);
  appEvents.Add(std::move(entry));
}

void LocalSocialNetwork::LogPurchase(float amount, std::string_view currency) {
  appEvents.Add(fmt::format("Purchase {} {}", amount, currency));
}

}  // namespace kv

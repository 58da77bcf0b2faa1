// The social network that a player can sign in with.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/handle.h"
#include "platform/outside/outside_service.h"

namespace kv {

struct SocialToken {
  std::string userId;
  std::string secret;  // Proves the id to the backend.
  std::vector<std::string> permissions;
};

struct GraphResult {
  std::string rawText;  // JSON.
  std::string error;    // Empty when there is none.
};

class SocialNetwork : public OutsideService<SocialNetwork> {
public:
  using GraphCompletion = std::function<void(const GraphResult&)>;
  using EventParameters = std::map<std::string, float>;

  virtual void Initialise(const Action& done) { done(); }
  virtual bool IsInitialised() const { return false; }
  virtual void ActivateApp() {}

  // `done` also runs when the player cancels.
  virtual void LogIn(const std::vector<std::string>& /*permissions*/, const Action& done) {
    done();
  }
  virtual void LogOut() {}
  // There is one exactly while the player is logged in.
  virtual std::optional<SocialToken> CurrentToken() const { return std::nullopt; }

  virtual void Query(std::string_view /*query*/, const GraphCompletion& done) {
    done({.rawText = {}, .error = "There is no social network"});
  }

  virtual void LogAppEvent(std::string_view /*name*/, float /*valueToSum*/,
                           const EventParameters& /*parameters*/) {}
  virtual void LogPurchase(float /*amount*/, std::string_view /*currency*/) {}
};

}  // namespace kv

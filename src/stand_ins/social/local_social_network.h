// The stand-in for the social network. An account is a name and a secret phrase, which lead to the
// same token and id on any device, so nothing has to be registered anywhere.
#pragma once

#include "platform/outside/social_network.h"
#include "stand_ins/journal.h"

namespace kv {

class LocalSocialNetwork : public SocialNetwork {
public:
  Journal appEvents{"app events"};  // "name value key=value"

  void Initialise(const Action& done) override;
  bool IsInitialised() const override { return isInitialised_; }
  void ActivateApp() override { appEvents.Add("Activated"); }

  void LogIn(const std::vector<std::string>& permissions, const Action& done) override;
  void LogOut() override;
  std::optional<SocialToken> CurrentToken() const override;

  // Knows the own profile, and the picture of any id.
  void Query(std::string_view query, const GraphCompletion& done) override;

  void LogAppEvent(std::string_view name, float valueToSum,
                   const EventParameters& parameters) override;
  void LogPurchase(float amount, std::string_view currency) override;

private:
  bool isInitialised_ = false;
};

}  // namespace kv

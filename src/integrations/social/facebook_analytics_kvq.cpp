/*
 * Passes the end of the tutorial, the first finished game and division rises to the social network
 * as app events, and purchases through its separate purchase call. The listeners go through
 * LogAppEvent, which drops the event while the network is not initialised; Purchased makes the
 * same check itself. Nothing is queued for later.
 */
#include "integrations/social/facebook_analytics_kvq.h"

#include <fmt/core.h>

#include "core/analytics/analytic_others_event_manager.h"
#include "core/analytics/onboarding_event_manager.h"
#include "core/events/tutorial_event_manager.h"
#include "platform/outside/social_network.h"

namespace kv {
namespace {

constexpr float kOnce = 1;

void LogAppEvent(std::string_view name, const SocialNetwork::EventParameters& parameters) {
  SocialNetwork& network = SocialNetwork::Get();
  if (network.IsInitialised()) network.LogAppEvent(name, kOnce, parameters);
}

}  // namespace

void FacebookAnalyticsKVQ::OnEnable() {
  Listen(TutorialEventManager::TutorialEnded, &FacebookAnalyticsKVQ::TutorialFinished);
  Listen(OnboardingEventManager::FirstGameFinished, &FacebookAnalyticsKVQ::FirstGameFinished);
  Listen(AnalyticOthersEventManager::DivisionUp, &FacebookAnalyticsKVQ::DivisionUp);
}

void FacebookAnalyticsKVQ::TutorialFinished() {
  LogAppEvent("CompletedTutorial", {});
}

void FacebookAnalyticsKVQ::FirstGameFinished() {
  LogAppEvent("UnlockedAchievement", {{"first_game_finished", kOnce}});
}

void FacebookAnalyticsKVQ::DivisionUp(int division, int /*level*/) {
  // The division is part of the parameter's name, not its value: division 3 gives `division_up_3`
  // with the value 1.
  LogAppEvent("AchievedLevel", {{fmt::format("division_up_{}", division), kOnce}});
}

void FacebookAnalyticsKVQ::Purchased(float precio, std::string_view currency) {
  SocialNetwork& network = SocialNetwork::Get();
  if (network.IsInitialised()) network.LogPurchase(precio, currency);
}

}  // namespace kv

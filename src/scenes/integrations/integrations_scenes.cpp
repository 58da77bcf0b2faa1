#include "scenes/integrations/integrations_scenes.h"

#include "integrations/social/facebook_facade.h"
#include "scenes/core/home_shell.h"

namespace kv {

void RegisterIntegrationsScenes() {}

void AddIntegrationsSurvivors(Object& survivors) {
  survivors.Add<FacebookFacade>();
}

void AddIntegrationsToHome(const HomeShell& /*shell*/) {}

}  // namespace kv

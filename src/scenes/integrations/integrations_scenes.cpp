#include "scenes/integrations/integrations_scenes.h"

#include "scenes/core/home_shell.h"

namespace kv {

void RegisterIntegrationsScenes() {
}

void AddIntegrationsSurvivors(Object& /*survivors*/) {
}

void AddIntegrationsToHome(const HomeShell& /*shell*/) {
}

}  // namespace kv

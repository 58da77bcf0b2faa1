#include "scenes/collection/collection_scenes.h"

#include "scenes/core/home_shell.h"

namespace kv {

void RegisterCollectionScenes() {}

void AddCollectionToHome(const HomeShell& shell) {
  AddHomeButton(shell, shell.lineup.panel);
}

}  // namespace kv

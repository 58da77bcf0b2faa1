#include "scenes/clubs/clubs_scenes.h"

#include "clubs/club_connection_manager.h"
#include "scenes/core/home_shell.h"

namespace kv {

void RegisterClubsScenes() {}

void AddClubsSurvivors(Object& survivors) {
  survivors.Add<ClubConnectionManager>();
}

void AddClubsToHome(const HomeShell& shell) {
  AddHomeButton(shell, shell.chat.panel);
}

}  // namespace kv

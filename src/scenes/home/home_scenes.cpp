#include "scenes/home/home_scenes.h"

#include "home/flights/resources_animation_controller.h"
#include "home/header/header_menu.h"
#include "home/settings_pop_up_manager.h"
#include "home/sounds/home_sound_manager.h"
#include "home/sounds/music_manager.h"
#include "platform/audio/sound_source.h"
#include "scenes/home/home_parts.h"

namespace kv {
namespace {

void AddMusic(Object& object) {
  auto& theme = object.Add<SoundSource>("Home/music");
  theme.loop = true;
  theme.SetVolume(0);
  object.Add<MusicManager>().mySource = theme;
}

void AddSoundEffects(Object& object) {
  auto& sounds = object.Add<HomeSoundManager>();
  sounds.effects = object.Add<SoundSource>();
  sounds.buttonTap = "Home/buttonTap";
  sounds.slide = "Home/slide";
  sounds.reward = "Home/reward";
  sounds.popup = "Home/popup";
  sounds.boxFall = "Home/boxFall";
  sounds.boxOpen = "Home/boxOpen";
  sounds.card = "Home/card";
  sounds.boing = "Home/boing";
  sounds.barComplete = "Home/barComplete";
  sounds.woosh = "Home/woosh";
  sounds.buttonFilter = "Home/buttonFilter";
  sounds.buttonError = "Home/buttonError";
  sounds.buttonBuy = "Home/buttonBuy";
  sounds.clock = "Home/clock";
  sounds.yeah = "Home/yeah";
}

}  // namespace

void RegisterHomeScenes() {
  RegisterStadiums();
}

void AddHomeSurvivors(Object& survivors) {
  survivors.Add<ResourcesAnimationController>();
  AddMusic(survivors.AddChild("Music"));
  // Here and not in the home scene, so that buttons click in every scene.
  AddSoundEffects(survivors.AddChild("Effects"));
}

void AddHomeScreen(const HomeShell& shell) {
  AddNews(shell);
  AddSeasonRewards(shell);
  AddDivisionPanel(shell, AddRankings(shell));
  AddKeeperSelector(shell);
  HeaderMenu& header = AddHeader(shell);
  header.settingsPopUp = AddSettings(shell);
  header.socialButton = AddNavigation(shell);
  AddPlayButton(shell, AddUserLevelUp(shell));
  AddActivitySpinner(shell);
}

void FinishHomeScreen(const HomeShell& shell) {
  AddDivisionBrowser(shell);
  AddFlights(shell);
}

}  // namespace kv

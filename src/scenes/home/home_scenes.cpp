/*
 * Assembles the home screen and gathers the pictures it needs at first sight. AddHomeScreen builds
 * the pieces in an order in which each finds what it depends on, and links the header to the
 * settings and the club button. FinishHomeScreen must follow it, because the flights look up logic
 * that the header and the division panel have added. Music and sound effects are set up apart, on
 * an object that serves other scenes too. The picture list depends on the user's division, rank
 * and boxes, so that data should be loaded before it is asked for.
 */
#include "scenes/home/home_scenes.h"

#include <array>
#include <set>
#include <string_view>

#include <fmt/core.h>

#include "core/pictures/card_image_helper.h"
#include "core/user/user.h"
#include "economy/boxes/boxes_manager.h"
#include "home/flights/resources_animation_controller.h"
#include "home/header/header_menu.h"
#include "home/settings_pop_up_manager.h"
#include "home/sounds/home_sound_manager.h"
#include "home/sounds/music_manager.h"
#include "platform/audio/sound_source.h"
#include "scenes/home/home_parts.h"

namespace kv {
namespace {

// What the home's header, buttons, panels and box slots show whoever the user is.
constexpr std::array kFixedPictures{"Kit/TopBar",
                                    "Kit/AvatarFrame",
                                    "Kit/DefaultAvatar",
                                    "Kit/Panel",
                                    "Kit/PanelGold",
                                    "Kit/RibbonBlue",
                                    "Kit/Shadow",
                                    "Kit/Halo",
                                    "Kit/Badge",
                                    "Kit/Sparkle",
                                    "Kit/PillGold",
                                    "Kit/PillViolet",
                                    "Kit/ButtonBlue",
                                    "Kit/ButtonGreen",
                                    "Kit/ButtonBlueFace",
                                    "Kit/ButtonBlueLip",
                                    "Kit/ButtonGreenFace",
                                    "Kit/ButtonGreenLip",
                                    "Kit/ButtonGoldFace",
                                    "Kit/ButtonGoldLip",
                                    "Kit/ButtonTealFace",
                                    "Kit/ButtonTealLip",
                                    "Kit/ButtonNavyFace",
                                    "Kit/ButtonNavyLip",
                                    "Kit/ButtonVioletFace",
                                    "Kit/ButtonVioletLip",
                                    "Boxes/slot_1",
                                    "Boxes/silhouette",
                                    "Boxes/open_anim/box_1_1",
                                    "Boxes/open_anim/box_2_1",
                                    "Boxes/open_anim/box_4_1",
                                    "Ads/Television",
                                    "Icons/Ball",
                                    "Icons/Cash",
                                    "Icons/Club",
                                    "Icons/Coin",
                                    "Icons/Friends",
                                    "Icons/Gear",
                                    "Icons/Level",
                                    "Icons/Lineup",
                                    "Icons/News",
                                    "Icons/Play",
                                    "Icons/Plus",
                                    "Icons/Shop",
                                    "Icons/Star",
                                    "Icons/ArrowLeft",
                                    "Icons/ArrowRight"};

// The theme loops but starts silent, so it is not heard until its volume is raised. MusicManager
// holds the source for that.
void AddMusic(Object& object) {
  auto& theme = object.Add<SoundSource>("Home/music");
  theme.loop = true;
  theme.SetVolume(0);
  object.Add<MusicManager>().mySource = theme;
}

// One source serves all the effects; the manager has a path for each and no source apiece.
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

// Collects the scenery of the user's division, the fixed pictures, the rank badge and whatever the
// box slots show. The list may hold a picture more than once, for example when two slots have
// boxes of the same type; only the extras are kept free of repeats.
std::vector<Sprite> HomeFirstPictures() {
  std::vector<Sprite> pictures = SceneryPictures(User::userDivision);
  for (const char* path : kFixedPictures) pictures.push_back(LoadPicture(path));
  // The badge of the user's rank in the season, when there is one for it.
  if (Sprite rank = LoadPicture(fmt::format("Home/Ranks/{}", User::myRank))) {
    // Added only if the load gave a picture, so a rank without a badge leaves no empty entry.
    pictures.push_back(std::move(rank));
  }
  // Without the boxes or the card pictures the list is still useful, so what has been gathered so
  // far is returned and only the slots are left out.
  if (!BoxesManager::instance || !CardImageHelper::instance) return pictures;
  // The boxes in the slots, with what each slot shows for the box's state.
  std::set<std::string_view> extras;
  // The extras are a set because several slots can ask for the same piece. It holds views and not
  // strings, which is sound as long as only literals go in, since those last as long as the
  // program.
  for (const BoxRef& box : BoxesManager::instance->boxDataList) {
    // A slot may have no box at all or one marked empty; neither needs a picture of its own.
    if (!box || box->status == BoxStatus::Empty) continue;
    pictures.push_back(CardImageHelper::GetBox(box->type));
    pictures.push_back(CardImageHelper::GetBoxBG(box->status));
    switch (box->status) {
      case BoxStatus::Idle:
        extras.insert({"Kit/BarTrack", "Icons/Lock"});
        // The hint to unlock one, while none is being unlocked.
        if (!BoxesManager::instance->IsAnyBoxInProgress()) extras.insert("Kit/PillBlue");
        break;
      case BoxStatus::WaitingTimeout:
        extras.insert({"Kit/BarTrack", "Icons/Clock"});
        break;
      case BoxStatus::ReadyToOpen:
        extras.insert("Kit/PillGreen");
        break;
      // Empty boxes were skipped before the switch, so there is nothing to add.
      case BoxStatus::Empty:
        break;
    }
  }
  // Two idle boxes with none in progress, for example, ask for the track, the lock and the blue
  // pill twice, but each is loaded here once.
  for (const std::string_view path : extras) pictures.push_back(LoadPicture(path));
  return pictures;
}

void RegisterHomeScenes() {
  RegisterStadiums();
}

// Music and effects each get a child object, so their sound sources stay apart.
void AddHomeSurvivors(Object& survivors) {
  survivors.Add<ResourcesAnimationController>();
  AddMusic(survivors.AddChild("Music"));
  // Here and not in the home scene, so that buttons click in every scene.
  AddSoundEffects(survivors.AddChild("Effects"));
}

// The nested calls set the order: the rankings are built before the division panel whose button
// opens them, and the level-up animation before the play button's manager that keeps it. The
// header comes before the settings and the navigation, as their results are stored in it.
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

// Call this once AddHomeScreen is done and the goal box is in the home panel, as AddFlights uses
// the header, the division panel and that box without checking for them.
void FinishHomeScreen(const HomeShell& shell) {
  AddDivisionBrowser(shell);
  AddFlights(shell);
}

}  // namespace kv

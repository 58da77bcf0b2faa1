// The controller of the home screen: the way into a match, and all that is due on arriving home.
#pragma once

#include "platform/data/json.h"
#include "platform/scene/component.h"

namespace kv {

class LevelUpAnimation;

class HomeManager : public Component {
public:
  static inline Json serverMessageData;  // Shown once for each login; may be absent.
  static inline bool doLineupTutorial = false;
  static inline int privateMatchOwnerId = 0;  // Whose friendly match the user is joining.

  Handle<LevelUpAnimation> animationLvlUp;
  Handle<Object> slotsFullWindow;
  Handle<Object> playServicesLoginBtn;
  Handle<Object> leaderBoardBtn;
  Handle<Object> achievmenetsBtn;

  void OnEnable() override;
  void OnStart() override;
  void OnPause(bool paused) override;

  // Warns a beginner, once, that a win would earn no box.
  void PlayButton();
  static bool ShouldShowSlotsWindow();
  void OpenSlotsUnavailableWindow();
  void CloseSlotsWindow(bool play);
  // Without the relay, the match is played against the computer.
  void LoadGame();

  // Friendly matches. A room has the id of the user who invites.
  void CreatePrivateGame(int roomId);
  void JoinPrivateGame(int roomId);

  void OpenOfferWall();
  void LoadReplay();
  void LoadAchievements();
  void LoadLeaderBoard();
  void LoadPlayServices() {}
  void ShowPlayServicesLoginButtons(bool show);
  void ShowLeaderBoardButtons(bool show);

private:
  void OnLevelUp(int nextLvl);
  void OnUserUpdated();
  void OnOpenBoxDidFinish();

  static void ShowInterstitialIfPossible();
  static void CheckForServerMessage();
  static void CheckRoomToLeave();
  static void CheckClubJoined();
  static void CheckKickedFromClub();
  static void LogConnectionToPhotonTrouble();
  void ShowPlatformButtons();
};

}  // namespace kv

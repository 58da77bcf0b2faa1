// Turns the result of a match into the end screen, and reports ends that came abruptly.
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "protocol/kinds.h"

namespace kv {

class Animator;
class Image;
class Label;
class ParticleSystem;
struct BoxData;

class FinalScreenManager : public Component {
public:
  // The values of the end layout's animator integer "state".
  enum class State { None = 0, Win = 1, Draw = 2, Loss = 3, DivisionUp = 4 };

  Handle<Object> disconnectedPanel;
  Handle<Object> rivalDisconnectedPanel;
  Handle<Object> rivalSurrendered;
  Handle<Image> bgWin;
  Handle<Image> bgLose;
  Handle<Image> bgDraw;
  Handle<ParticleSystem> particles;
  Handle<Label> rewardText;
  Handle<Label> infoText;
  Handle<Label> scoreText;
  Handle<Object> endGameLayout;
  Handle<Image> userPhoto;
  Handle<Image> rivalPhoto;
  Handle<Object> cantLoseStarsText;  // Optional, like the next.
  Handle<Object> divisionUpParent;

  void OnEnable() override;
  void OnStart() override;

private:
  static constexpr float animSpeed = 2;

  void WinGame(int homeScore, int rivalScore, int starsWon);
  void LoseGame(int homeScore, int rivalScore, int starsLost);
  void DrawGame(int homeScore, int rivalScore, int stars);
  void RivalDisconnected() { ShowBriefly(rivalDisconnectedPanel); }
  void LostConnection() { ShowBriefly(disconnectedPanel); }
  void RivalSurrendered() { ShowBriefly(rivalSurrendered); }
  void OnStoreMatchDidCallBack(GameResult res, int cash, const std::shared_ptr<BoxData>& box);
  void SetUserPhoto();
  void SetRivalPhoto();
  void OnDivisionUp() { newDivision = true; }

  void ShowBriefly(Handle<Object> panel);
  void ShowResult(State result, const char* titleKey, int homeScore, int rivalScore);
  void Reveal(State result);
  void PlaceNewStadium();
  Handle<Image> BackgroundOf(State result) const;
  Routine DrawBg();

  float progress = 0;  // Of the background's fade, which happens once.
  Handle<Animator> animator;
  State state = State::None;
  bool newDivision = false;
};

}  // namespace kv

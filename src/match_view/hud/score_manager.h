// The scoreboard: both scores, the user's turns left, and a clock that spreads the turns over 90
// minutes.
#pragma once

#include "core/user/config.h"
#include "match_view/hud/goal_animation.h"
#include "platform/base/color.h"

namespace kv {

class GameManager;
class I18N;
class Image;

class ScoreManager : public GoalAnimation {
public:
  static constexpr Color normalColor = Color::Hex(0x181818);
  static constexpr Color criticalColor = Color::Hex(0xFFBE2C);

  Handle<Label> turnText;
  Handle<I18N> turnCaption;  // Says "turns left", or "turn left" beside a 1.
  Handle<Label> secondsText;
  Handle<Label> minutesText;
  Handle<Object> scoreBackground;
  bool isTutorial = false;  // The tutorial has its own setting for a second half.

  void setScore(int score, Handle<Player> owner);
  void updateTime(int time) { playtime = time; }

  void OnEnable() override;
  void OnStart() override;

private:
  void startTime();
  void stopTime();
  void restartBackground();
  void UpdateTurnCounter(Player& userPlayer, int turnNumber);
  void setTimeText(int turnNumber);
  void ShowTurnsLeft(int turns);
  Routine RunClock();

  Handle<Image> scoreBackgroundImage;
  int playtime = 0;  // In seconds.
  bool countTime = false;
  int maxTurns = Config::maxTurns;
  bool timeStarted = false;
  Handle<GameManager> gm;
};

}  // namespace kv

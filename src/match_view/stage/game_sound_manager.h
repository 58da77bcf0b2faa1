// Plays the cues of a match, and the crowd behind them.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kv {

class Keeper;
class Player;
class PlayerToken;
class Skill;
class SoundSource;

class GameSoundManager : public Component {
public:
  std::string gamewin, gamelost, goal, halfend, lastturn, yourturn, endturn;
  std::string attack, attack2, attack4;  // From weak to strong.
  std::string abucheos;                  // Boos, for a turn that ran out of time.
  std::string pickcard, playerfall, kickwhoosh, boost, ready, hurryUp, cardTap, cardSwap;
  Handle<SoundSource> effects;
  Handle<SoundSource> ambience;

  void playEffectSound(const std::string& clip);
  // The fewer such shots the rival's keeper could take, the stronger the cue.
  const std::string& attackSound(int attackvalue) const;

  void OnEnable() override;

private:
  void OnAttackKeeper(PlayerToken& attacker, Keeper& keep);
  void OnAttackPlayer(PlayerToken& attacker, PlayerToken& defender);
  void OnEndTurn(Player& playerEndingTurn, int newTurnNumber);
  void OnLastTurn();
  void OnHalfEnd() { playEffectSound(halfend); }
  void OnGameWin() { playEffectSound(gamewin); }
  void OnGameLost() { playEffectSound(gamelost); }
  void OnGoal() { playEffectSound(goal); }
  void OnTurnTimeout() { playEffectSound(abucheos); }
  void OnHurryUp() { playEffectSound(hurryUp); }
  void OnPopUpBigCard() { playEffectSound(pickcard); }
  void OnTokenSpawned();
  void OnCardSelected() { playEffectSound(cardTap); }
  void OnCardSwap() { playEffectSound(cardSwap); }
  void OnPlayerSkillPlayed(const Skill& skill);
  void OnCanEndTurn() { playEffectSound(ready); }
  void OnGameStart();
  void OnMulliganStarted();
  void OnGameEnd();

  void PlayAttackOf(Handle<PlayerToken> attacker);
  Routine myUpdateAmbience();

  bool islastturn = false;  // The last-turn cue stands in for the next turn-end cue.
  int rivalKeepersDefence = 0;
};

}  // namespace kv

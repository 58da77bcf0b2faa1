// Shows whose turn it is, and lights up once the user has nothing left to do.
#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace kv {

class BoardManager;
class Button;
class GameManager;
class HandManager;
class Image;
class Label;
class Player;

class EndTurnButton : public Component {
public:
  Handle<Button> endTurnButton;
  Handle<Object> readySprite;
  Handle<Object> readyGlow;
  Color readyColor;
  Color normalColor;
  Color rivalTurnColor;
  Handle<Image> shadow;   // The lip under the face.
  Handle<Label> outline;  // The caption, whose outline follows the state.

  // `p` is the side that is not on turn.
  void ChangeButton(Handle<Player> p);
  void ChangeOutlineColor(Color col);
  virtual void CheckSetEndTurnButtonAsReady();
  // Switches the press handling, not this component.
  void SetEnabled(bool enabled);

  void OnEnable() override;
  void OnStart() override;

protected:
  bool HasSomethingToDo() const;
  void ShowAsReady();

  Handle<BoardManager> board;
  Handle<HandManager> hand;
  Handle<GameManager> gm;

private:
  void OnPlayedCard() { CheckSetEndTurnButtonAsReady(); }
  void OnAttackPlayer() { CheckSetEndTurnButtonAsReady(); }
  void OnAttackKeeper() { CheckSetEndTurnButtonAsReady(); }
  void OnSkillPlayed();
  void OnTurnChanged(Player& p, int turn);
  void OnGameStart();
  void OnHalfEnd() { OnGameStart(); }
  void TurnReadyIfIdle();
};

}  // namespace kv

// The banner that announces the user's turn, in gold when it is the last of a half.
#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace kv {

class GameManager;
class Image;
class Label;
class Player;

// Its object has an animator with the triggers "turn" and "last".
class TurnChange : public Component {
public:
  Handle<Object> go;
  Handle<Image> turnColor;
  Handle<Image> avatar;
  Handle<Label> turnText;

  void SetAvatar();
  // Ignores a repeat of the last `turn`.
  void ShowYourTurn(int turn);
  void ShowLastTurn();
  // Called by the banner's animation at its end.
  void CloseAd();

  void OnEnable() override;
  void OnStart() override;

protected:
  virtual void OnUserTurn(Player& remote, int turnNum);
  virtual void OnTurnStart(int turnPhase);

  Color c = Color::Hex(0xFFD440);
  bool first = false;  // The user began this half.
  Handle<GameManager> gm;
  int lastTurnShown = -1;

private:
  void Announce(const char* trigger, Color tint, const char* key);
};

}  // namespace kv

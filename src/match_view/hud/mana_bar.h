// The user's mana: two labels, and two bars whose x scale is the maximum and what is left of it.
#pragma once

#include "core/user/config.h"
#include "match/sides/player.h"
#include "platform/scene/component.h"

namespace kv {

class Card;
class Cell;
class Image;
class Label;
class PlayerToken;

class ManaBar : public Component {
public:
  static constexpr int kManaCap = Player::kManaCap;
  static constexpr float kScalePerMana = 90;

  Handle<Label> currentManaText;
  Handle<Label> maxManaText;
  Handle<Object> imagenBarra;  // The frame.
  Handle<Object> imagenMover;  // The mana that is left.
  Handle<Object> imagenLevel;  // This turn's maximum.
  Handle<Object> punyo;        // An optional decoration, put on `punyoPos`.
  Handle<Object> punyoPos;

  // The refill at the start of the user's turn; `currentMana` is what the last turn left.
  void SumaMana(int aumento, int maxMana, int currentMana);
  void RestaMana(int manaRestar, int maxMana, int currentMana, bool restart);
  void UpdateManaText(int currentMana, int maxMana);
  void RestartLevel();
  void RestartMovil();

  void OnCreate() override;
  void OnEnable() override;

private:
  void OnGameStart(int turnPhase);
  void OnPlayedCard(Handle<Card> c, Handle<Cell> cell, Handle<PlayerToken> target, bool isRemote);
  void OnHalfEnd();
  void OnEndTurn(Player& player, int turnNumber);

  bool HasBars() const { return imagenBarra && imagenMover; }
  float RefilledLength(int aumento, int maxMana, int currentMana) const;
  Routine MoveBar(Vec3 newpos, bool suma, bool restart);
  Routine HideBar();
  Routine restartLevelCo();
  Routine restartMovilCo();
  Routine Slide(Handle<Image> bar, Vec3 target, Handle<Image> follower = nullptr);

  // Animations that overlap share `pos` and `progress`.
  Vec3 pos{0};
  Vec3 initPos{0};  // The scale of the empty bar.
  float animSpeed = 2;
  float progress = 0;
  float aumentoScale = kScalePerMana;
  Handle<Image> imagenM;
  Handle<Image> imagenL;
  bool hide = false;   // The bar was emptied, so the next refill is measured from the level bar.
  bool start = false;  // The user began this half.
  int maxTurns = Config::maxTurns;
};

}  // namespace kv

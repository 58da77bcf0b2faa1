// The details of an owned card: what its next level brings and costs, and the buttons to act on it.
#pragma once

#include "core/cards/card_ref.h"
#include "platform/base/color.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class I18N;
class Image;
class Label;
class ProgressionElementsManager;

class LineupPlayerPopUp : public Component {
public:
  CardRef cd;

  // Wired by the scene.
  Handle<Object> playerCardObject, magicCardObject;
  Handle<Image> frame;
  Sprite playerBorder, magicBorder;  // The frame's picture for each kind.
  Handle<I18N> type, rarity, titlePanel;
  Handle<Label> manaCost, magicMana, attack, defense, repeated;
  Handle<Label> playerName, playerTeam;  // The two places for a player's skill.
  Handle<Label> description, magicDescription;
  Handle<Image> face, MagicCardBG, rarityBg, playerBorderCard, magicBorderCard, levelBar;

  Handle<Label> improveCost, improveExp;
  Color whiteCostColor, redCostColor;
  Handle<Object> buttonUse, buttonImprove, reward, arrows;
  Handle<Object> shiningArrowsPlayer, offArrowsPlayer, shiningArrowsMagic, offArrowsMagic;
  Handle<ProgressionElementsManager> progressManager;

  // These assume that a level adds 1; `progressManager` shows what it really adds.
  Handle<Label> attackProgressCurrent, attackProgressNext;
  Handle<Label> healthProgressCurrent, healthProgressNext;
  Handle<Label> magicDamageCurrent, magicDamageNext;
  Handle<Label> magicHealCurrent, magicHealNext;
  Handle<Label> magicBoostCurrent, magicBoostNext;
  Handle<Object> damagePanel, healPanel, boostPanel, killPanel, arrowsProgress;

  void Init(const CardRef& card);
  bool IsMaxLevel() const;

  void CloseBtn();
  void ImproveCard();
  void useCard();
  void ShowPlayerInfo();

private:
  void FillPlayer();
  void FillMagic();
  void FillSkillPanel();
  void FillUpgrade();
  void setRightLeveling(Object& shiningArrows, Object& offArrows);
};

}  // namespace kv

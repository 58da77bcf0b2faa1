// The details of an owned card: what its next level brings and costs, and the buttons to act on it.
#pragma once

#include "core/cards/card_ref.h"
#include "match_view/cards/card_view.h"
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
  Handle<Label> repeated, description;
  Handle<Image> levelBar;
  CardView player, magic;  // The faces in the two halves.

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

  // The faces' parts, by the names that the rest of the game knows them by.
  Handle<Label> manaCost() const { return player.mana; }
  Handle<Label> attack() const { return player.attack; }
  Handle<Label> defense() const { return player.defense; }
  // The two places for a player's skill.
  Handle<Label> playerName() const { return player.description; }
  Handle<Label> playerTeam() const { return player.otherDescription; }
  Handle<Image> face() const { return player.face; }
  Handle<Image> rarityBg() const { return player.rarityBG; }
  Handle<Image> playerBorderCard() const { return player.borderCard; }
  Handle<Label> magicMana() const { return magic.mana; }
  Handle<Label> magicDescription() const { return magic.description; }
  Handle<Image> MagicCardBG() const { return magic.magicCardBG; }
  Handle<Image> magicBorderCard() const { return magic.magicBorderCard; }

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

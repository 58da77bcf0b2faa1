// The read-only card pop-up, for the cards of the shop, the divisions and the club, and locked
// ones.
#pragma once

#include <vector>

#include "core/cards/card_ref.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace kv {

class I18N;
class Image;
class Label;

class PopUpPlayerShop : public Component {
public:
  CardRef cd;

  // Wired by the scene.
  Handle<Object> popUpPlayer, popUpSkill;
  Handle<I18N> title, playerType, playerRarity;
  Handle<Label> playerMana, magicMana, playerAttack, playerDefense;
  Handle<Label> playerName, playerTeam;  // The two places for a player's skill.
  Handle<Label> description, magicDescription;
  Handle<Image> face, rarityBG, borderCard, magicCardBG, magicBorderCard;
  std::vector<Color> colors;  // Of a magic card's border, by rarity.

  // The caller shows the pop-up.
  void Init(const CardRef& card);
  void CloseThis();
  void ShowPlayerInfo();

private:
  void FillPlayer();
  void FillMagic();
};

}  // namespace kv

// The read-only card pop-up, for the cards of the shop, the divisions and the club, and locked
// ones.
#pragma once

#include <vector>

#include "core/cards/card_ref.h"
#include "match_view/cards/card_view.h"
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
  Handle<Label> description;
  CardView player, magic;     // The faces in the two halves.
  std::vector<Color> colors;  // Of a magic card's border, by rarity.

  // The faces' parts, by the names that the rest of the game knows them by.
  Handle<Label> playerMana() const { return player.mana; }
  Handle<Label> playerAttack() const { return player.attack; }
  Handle<Label> playerDefense() const { return player.defense; }
  // The two places for a player's skill.
  Handle<Label> playerName() const { return player.description; }
  Handle<Label> playerTeam() const { return player.otherDescription; }
  Handle<Image> face() const { return player.face; }
  Handle<Image> rarityBG() const { return player.rarityBG; }
  Handle<Image> borderCard() const { return player.borderCard; }
  Handle<Label> magicMana() const { return magic.mana; }
  Handle<Label> magicDescription() const { return magic.description; }
  Handle<Image> magicCardBG() const { return magic.magicCardBG; }
  Handle<Image> magicBorderCard() const { return magic.magicBorderCard; }

  // The caller shows the pop-up.
  void Init(const CardRef& card);
  void CloseThis();
  void ShowPlayerInfo();

private:
  void FillPlayer();
  void FillMagic();
};

}  // namespace kv

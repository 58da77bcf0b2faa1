// Shows the card that was just played, or the card of the token that is being pressed.
#pragma once

#include "match_view/cards/card_view.h"
#include "platform/scene/component.h"

namespace kv {

class Card;
class Cell;
class Image;
class Label;
class PlayerToken;
struct CardData;

class PreviewMagicCard : public Component {
public:
  Handle<Object> card;  // The preview of a magic card.
  Handle<Object> playerCard;
  CardView magic;  // The faces in the two previews.
  Handle<Label> levelMagic;
  Handle<Label> levelPlayer;
  CardView player;

  // The faces' parts, by the names that the rest of the game knows them by.
  Handle<Image> picture() const { return magic.magicCardBG; }
  Handle<Image> rarityBorder() const { return magic.magicBorderCard; }
  Handle<Label> description() const { return magic.description; }
  Handle<Label> mana() const { return magic.mana; }
  Handle<Image> playerFace() const { return player.face; }
  Handle<Image> playerBorder() const { return player.borderCard; }
  Handle<Image> playerRarityBg() const { return player.rarityBG; }
  Handle<Label> playerDesc() const { return player.description; }
  // For a skill that acts on its own token.
  Handle<Label> playerYellowDesc() const { return player.otherDescription; }
  Handle<Label> playerMana() const { return player.mana; }
  Handle<Label> playerAttack() const { return player.attack; }
  Handle<Label> playerDefense() const { return player.defense; }

  void OnEnable() override;
  void OnUpdate() override;

private:
  void OnMagicCardUsed(Handle<Card> c, Handle<Cell> cell, Handle<PlayerToken> target,
                       bool isRemote);
  void OnTokenPressed(PlayerToken& token);
  void ShowMagic(const CardData& data);
  void ShowPlayer(const CardData& data);

  float t = 0;  // The display time counts from here.
};

}  // namespace kv

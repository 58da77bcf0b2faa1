// Shows the card that was just played, or the card of the token that is being pressed.
#pragma once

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
  Handle<Image> picture;
  Handle<Image> rarityBorder;
  Handle<Label> description;
  Handle<Label> mana;
  Handle<Label> levelMagic;
  Handle<Label> levelPlayer;
  Handle<Image> playerFace;
  Handle<Image> playerBorder;
  Handle<Image> playerRarityBg;
  Handle<Label> playerDesc;
  Handle<Label> playerYellowDesc;  // For a skill that acts on its own token.
  Handle<Label> playerMana;
  Handle<Label> playerAttack;
  Handle<Label> playerDefense;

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

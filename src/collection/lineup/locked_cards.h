// The widget of a card that the user does not own yet.
#pragma once

#include "core/cards/card_ref.h"
#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;

class LockedCards : public Component {
public:
  CardRef cd;

  // Wired by the template.
  Handle<Image> face, magicImage;
  Handle<Image> shirt, attack, defense, bg, bgRarity;
  Handle<Label> unlockDivision;

  void InitCard(const CardRef& card);
  void InitMagicCard(const CardRef& card);
  void OpenInfo();

private:
  void Keep(const CardRef& card);
};

}  // namespace kv

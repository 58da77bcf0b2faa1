// Shows one card small: its picture, numbers, level and copies.
#pragma once

#include "core/cards/card_ref.h"
#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;

class CardWidget : public Component {
public:
  CardRef cd;
  Vec3 MagicSize{1.1f, 1.15f, 1};

  // Wired by the template.
  Handle<Object> arrows;
  Handle<Label> manaCost, attack, defense;
  Handle<Image> face, magicImage, skillIcon, shirt, bg, bgRarity, levelBar;
  // A template may leave these out.
  Handle<Object> newImage, newOutline;
  Handle<Label> level, repeated;
  Handle<Image> borderRarityMagic, levelFrame;

  // InitCard or InitMagicCard, by the card's kind.
  void Init(const CardRef& card);
  void InitCard(const CardRef& card);
  void InitMagicCard(const CardRef& card);
  bool IsMaxLevel() const;

protected:
  void ShowNewMark();

private:
  void Fill(const CardRef& card);
  void ShowKind(bool player);
  void ShowLevel();
  void ShowCopies();
};

}  // namespace kv

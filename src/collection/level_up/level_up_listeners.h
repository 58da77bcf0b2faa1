// These wake the card level-up overlays, which hear nothing while they are hidden.
#pragma once

#include "core/cards/card_ref.h"
#include "platform/scene/component.h"

namespace kv {

class CardLevelUpAnimation;

class CardLevelUpListener : public Component {
public:
  Handle<CardLevelUpAnimation> holder;

  void StartAnimation(const CardRef& cd, int amount);
};

class PlayerLevelUpListener : public CardLevelUpListener {
public:
  void OnEnable() override;
};

class MagicLevelUpListener : public CardLevelUpListener {
public:
  void OnEnable() override;
};

}  // namespace kv

// The tutorial's opponent: it plays cheap player cards, uses no skills and attacks sparingly.
#pragma once

#include "match/bot/bot_ai.h"

namespace kv {

class TutorialBotAI : public BotAI {
public:
  void OnStart() override;

  Routine MakeCardPlays() override;
  void PlaySkill(const Skill& /*s*/) override {}
  Routine MakeAttacks() override { return Attack(true); }

  // Picked afresh from its lineup: a card costing at most 1, one at most 2 and one at most 3.
  std::vector<CardRef> GetCardsInHand() const override;
  CardRef ChoosePlay() override;
};

}  // namespace kv

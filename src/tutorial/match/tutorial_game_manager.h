// The controller of the tutorial match. It keeps the rules, and drops the search, the network, the
// mulligan and the turn clock.
#pragma once

#include "match/game_manager.h"

namespace kv {

class TutorialSequenceManager;

class TutorialGameManager : public GameManager {
public:
  Handle<TutorialSequenceManager> ts;

  // The hand and the board must have started: the first step blocks the cards already dealt.
  void OnStart() override;

  void BlockUserKeeper(bool block);
  void BlockRivalKeeper(bool block);

  void StartGame() override { BeginPlay(); }
  void EndTurn() override;
  void EndGame() override;
  bool ShouldStartSecondHalf() const override;
  void ReceivedAFKSignal() override {}

  void PlayCard(Card& card, Handle<Cell> cell, Handle<PlayerToken> target) override;
  void PlaySkill(const CardRef& /*skillHolder*/, Handle<PlayerToken> /*target*/) override {}
  void Fight(PlayerToken& attacker, PlayerToken& defender) override;
  void AttackKeeper(Handle<PlayerToken> token) override;

protected:
  void InitKeepers() override;
  bool ShouldEndGame() const override;
  Routine ShowSecondHalfOverlay() override;

private:
  bool StepHoldsTheTurn() const;
  void AdvanceTurn();
};

}  // namespace kv

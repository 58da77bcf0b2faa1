// The match controller of a replay. It carries moves out with no clock, no messages, no backend and
// no end of its own: the log says when the match is over.
#pragma once

#include "match/game_manager.h"

namespace kv {

class ReplayerGameManager : public GameManager {
public:
  void OnStart() override;

  void StartGame() override { BeginPlay(); }
  void EndTurn() override;
  bool ShouldStartSecondHalf() const override;
  void EndGame() override;
  // Leaves the replay.
  void Surrender() override;

  void PlayCard(Card& card, Handle<Cell> cell, Handle<PlayerToken> target) override;
  void PlaySkill(const CardRef& /*skillHolder*/, Handle<PlayerToken> /*target*/) override {}
  void Fight(PlayerToken& attacker, PlayerToken& defender) override;
  void AttackKeeper(Handle<PlayerToken> token) override;

protected:
  void InitKeepers() override;
  void OutlinePlayersAndCards() override;
  bool ShouldEndGame() const override;
  Routine ShowSecondHalfOverlay() override;
};

}  // namespace kv

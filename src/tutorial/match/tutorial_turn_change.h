// The tutorial's turn banner, which leaves the first turn to the coach.
#pragma once

#include <utility>

#include "match_view/hud/turn_change.h"

namespace kv {

class TutorialTurnChange : public TurnChange {
protected:
  void OnTurnStart(int turnPhase) override {
    if (std::exchange(firstTurn, true)) TurnChange::OnTurnStart(turnPhase);
  }

private:
  bool firstTurn = false;  // It has begun.
};

}  // namespace kv

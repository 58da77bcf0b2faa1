// All that a match scene shows and plays around its board, its hand and its mulligan.
#pragma once

#include "match_view/hud/end_turn_button.h"
#include "match_view/hud/turn_change.h"
#include "platform/scene/scenes.h"

namespace kv {

class BoardManager;
class GameManager;

struct MatchParts {
  Object& scene;
  GameManager& gm;
  BoardManager& board;
};

// Adds a `Derived`, where a builder wires a `Base`.
template <typename Base, typename Derived = Base>
Base& AddAs(Object& object) {
  return object.Add<Derived>();
}

struct MatchViewOptions {
  // Only a live match has the quick chat. A replay has no end-turn button, shows
  // its HUD from the start, and can be left through the options.
  enum class Kind { Live, Tutorial, Replay };

  Kind kind = Kind::Live;
  EndTurnButton& (*addEndTurnButton)(Object&) = AddAs<EndTurnButton>;
  TurnChange& (*addTurnBanner)(Object&) = AddAs<TurnChange>;
};

// The camera, the stadium, the HUD, the effects, the sounds, the chat, the interludes and the end
// screen. It also wires the views that the controller and the board hold.
void AddMatchViews(const MatchParts& parts, const MatchViewOptions& options = {});

// Its rows hang from its origin. `turned` is for a creator that turns it by half a turn and fills
// it through Init, as the hand does; otherwise fill it through CreateElementForLineupPopup.
Template SkillInfoPopUpTemplate(bool turned = true);

}  // namespace kv

/*
 * Keeps the end-turn button in step with the match. A change of turn goes through ChangeButton,
 * which clears the ready look, sets caption and colours, and on the user's turn asks for a check.
 * Played cards, attacks and skills ask for the same check, which waits a moment and then lights
 * the button if neither board nor hand offers a move.
 */
#include "match_view/hud/end_turn_button.h"

#include "core/events/game_event_manager.h"
#include "core/translations/i18n.h"
#include "match/board/board_manager.h"
#include "match/game_manager.h"
#include "match/hand/hand_manager.h"
#include "match/remote_player.h"
#include "match_view/match_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

namespace {

// Long enough for the match to finish the step that asked for the check.
constexpr float kCheckDelay = 0.05f;
constexpr float kSkillDelay = 0.2f;

}  // namespace

void EndTurnButton::OnEnable() {
  Listen(GameEventManager::PlayedCard, &EndTurnButton::OnPlayedCard);
  Listen(GameEventManager::AttackPlayer, &EndTurnButton::OnAttackPlayer);
  Listen(GameEventManager::AttackKeeper, &EndTurnButton::OnAttackKeeper);
  Listen(GameEventManager::CardSkillTriggered, &EndTurnButton::OnSkillPlayed);
  Listen(GameEventManager::EndTurn, &EndTurnButton::OnTurnChanged);
  Listen(GameEventManager::GameStart, &EndTurnButton::OnGameStart);
  Listen(GameEventManager::HalfEnd, &EndTurnButton::OnHalfEnd);
}

void EndTurnButton::OnStart() {
  board = Find<BoardManager>();
  hand = Find<HandManager>();
  gm = Find<GameManager>();
}

void EndTurnButton::OnSkillPlayed() {
  // The check adds its own delay, so after a skill the button is judged 0.2 + 0.05 = 0.25 seconds
  // later.
  After(kSkillDelay, Bind(this, &EndTurnButton::CheckSetEndTurnButtonAsReady));
}

void EndTurnButton::OnTurnChanged(Player& p, int /*turn*/) {
  ChangeButton(p);
}

void EndTurnButton::OnGameStart() {
  gm = Find<GameManager>();
  // ChangeButton takes the side that is not on turn, hence the remote player when the user is to
  // move.
  ChangeButton(gm->IsUserTurn() ? Handle<Player>(gm->remotePlayer) : gm->userPlayer);
}

void EndTurnButton::ChangeButton(Handle<Player> p) {
  // The argument is the waiting side, so the user is on turn exactly when it is not the user's.
  const bool usersTurn = !IsUserSide(p);
  readySprite->SetActive(false);
  readyGlow->SetActive(false);
  endTurnButton->interactable = usersTurn;
  // The HUD may still be hidden.
  const auto caption = endTurnButton->GetObject().GetAllInChildren<I18N>(true).at(0);
  caption->setKey(usersTurn ? "button_endturn" : "button_rivalturn");
  ChangeOutlineColor(usersTurn ? normalColor : rivalTurnColor);
  if (usersTurn) CheckSetEndTurnButtonAsReady();
}

void EndTurnButton::ChangeOutlineColor(Color col) {
  outline->style.outlineColor = col;
  shadow->color = col;
}

void EndTurnButton::SetEnabled(bool enabled) {
  endTurnButton->SetEnabled(enabled);
}

void EndTurnButton::CheckSetEndTurnButtonAsReady() {
  // Each call schedules a check of its own; several close together do no harm, as lighting a lit
  // button changes nothing in its look.
  After(kCheckDelay, Bind(this, &EndTurnButton::TurnReadyIfIdle));
}

void EndTurnButton::TurnReadyIfIdle() {
  // Tested after the delay, not when the check was asked for, because the turn may have passed to
  // the rival in between.
  if (HasSomethingToDo() || !gm->IsUserTurn()) return;
  GameEventManager::CanEndTurnEvent();
  ShowAsReady();
}

bool EndTurnButton::HasSomethingToDo() const {
  return board->CanMakeAMove() || hand->CanPlayCard();
}

void EndTurnButton::ShowAsReady() {
  readySprite->SetActive(true);
  readyGlow->SetActive(true);
  ChangeOutlineColor(readyColor);
}

}  // namespace kv

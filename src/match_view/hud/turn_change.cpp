/*
 * Listens for the start of play and the ends of turns, and shows the banner when the move passes
 * to the user. OnUserTurn and OnTurnStart choose the announcement, and Announce sets the
 * animator's trigger, the colours and the text for both kinds.
 */
#include "match_view/hud/turn_change.h"

#include "core/events/event_manager.h"
#include "core/events/game_event_manager.h"
#include "core/translations/i18n.h"
#include "match/game_manager.h"
#include "match/sides/player.h"
#include "match_view/profile_pictures.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void TurnChange::OnEnable() {
  Listen(GameEventManager::GameStart, &TurnChange::OnTurnStart);
  Listen(GameEventManager::EndTurn, &TurnChange::OnUserTurn);
  Listen(EventManager::UserPhotoLoaded, &TurnChange::SetAvatar);
}

void TurnChange::OnStart() {
  gm = Find<GameManager>();
  // The picture may arrive before or after this point, so it is set here and again on
  // UserPhotoLoaded.
  SetAvatar();
}

void TurnChange::SetAvatar() {
  ShowUserPicture(*avatar);
}

void TurnChange::OnUserTurn(Player& remote, int turnNum) {
  // The event names the side that ended its turn, so the user's turn follows only when that side
  // is remote.
  if (!remote.IsRemote()) return;
  if (gm->userTurnsLeft > 1) ShowYourTurn(turnNum);
  if (gm->userTurnsLeft == 1) ShowLastTurn();
  go->SetActive(true);
}

void TurnChange::OnTurnStart(int turnPhase) {
  first = turnPhase == GameManager::kUserTurn;
  if (!first) return;
  go->SetActive(true);
  ShowYourTurn(gm->turn);
}

void TurnChange::ShowYourTurn(int turn) {
  // lastTurnShown starts at -1, so turn 0 is announced, and a second call with 0 does nothing.
  if (std::exchange(lastTurnShown, turn) != turn) Announce("turn", kWhite, "your_turn");
}

void TurnChange::ShowLastTurn() {
  // Unlike ShowYourTurn, this has no check for repeats: each call raises the event and sets the
  // trigger again.
  GameEventManager::LastTurnEvent();
  Announce("last", c, "last_turn");
}

void TurnChange::Announce(const char* trigger, Color tint, const char* key) {
  GetObject().Get<Animator>()->SetTrigger(trigger);
  turnColor->color = tint;
  turnText->color = tint;
  turnText->GetObject().Get<I18N>()->setKey(key);
}

void TurnChange::CloseAd() {
  go->SetActive(false);
}

}  // namespace kv

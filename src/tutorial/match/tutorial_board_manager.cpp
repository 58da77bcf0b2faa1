#include "tutorial/match/tutorial_board_manager.h"

#include "match/board/player_token.h"
#include "tutorial/match/tutorial_game_manager.h"

namespace kv {

void TutorialBoardManager::OnStart() {
  gameManager = Find<TutorialGameManager>();
}

Handle<PlayerToken> TutorialBoardManager::GetAvailablePlayer() const {
  for (const Handle<PlayerToken>& token : userCell->PresentTokens()) {
    if (token->CanAttack()) return token;
  }
  return nullptr;
}

Handle<PlayerToken> TutorialBoardManager::GetTargetablePlayer() const {
  const TokenRow tokens = rivalCell->PresentTokens();
  return tokens.empty() ? nullptr : tokens.front();
}

void TutorialBoardManager::SetAllBlocked(bool blocked) {
  for (const Handle<PlayerToken>& token : AllTokens()) token->SetBlocked(blocked);
  RefreshOutlines();
}

}  // namespace kv

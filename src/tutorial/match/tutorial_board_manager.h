// The tutorial's board, whose tokens the steps can block and point at.
#pragma once

#include "match/board/board_manager.h"

namespace kv {

class TutorialBoardManager : public BoardManager {
public:
  void OnStart() override;

  // The first of the user's tokens that can attack now.
  Handle<PlayerToken> GetAvailablePlayer() const;
  // The first of the rival's tokens.
  Handle<PlayerToken> GetTargetablePlayer() const;

  void BlockAllTokens() { SetAllBlocked(true); }
  void UnblockAllTokens() { SetAllBlocked(false); }

private:
  void SetAllBlocked(bool blocked);
};

}  // namespace kv

#include "match/sides/user_player.h"

#include "core/cards/collection_manager.h"
#include "match/hand/hand_manager.h"

namespace kv {

void UserPlayer::DestroyCard(Card& c) {
  hand->DestroyCard(c);
}

// Only a replay names this side's cards by id, and they are the recorded user's.
CardRef UserPlayer::PlayerCardById(int id) const {
  return collectionManager->GetReplayPlayerById(id);
}

CardRef UserPlayer::MagicCardById(int id) const {
  return collectionManager->GetReplayMagicById(id);
}

}  // namespace kv

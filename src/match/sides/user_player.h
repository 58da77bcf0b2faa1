// The user's side of a match. In a replay it stands for the user who recorded it.
#pragma once

#include "match/sides/player.h"

namespace kv {

class HandManager;

class UserPlayer : public Player {
public:
  Handle<HandManager> hand;  // Wired by the scene.

  bool IsRemote() const override { return false; }
  void DestroyCard(Card& c) override;

protected:
  CardRef PlayerCardById(int id) const override;
  CardRef MagicCardById(int id) const override;
};

}  // namespace kv

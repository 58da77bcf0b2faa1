// Whether the game shows what the server holds for its user: coins, cash, stars and cards.
#pragma once

#include <gtest/gtest.h>

#include "core/cards/collection_manager.h"
#include "core/user/user.h"
#include "support/game_driver.h"

namespace kv {

// Lets the game settle for a few seconds first.
inline void ExpectInStepWithTheServer(GameDriver& game, int user) {
  const server::Balances balances = game.GetBackend().BalancesOf(user);
  game.Run(4);
  EXPECT_EQ(User::coins, balances.coins);
  EXPECT_EQ(User::cash, balances.cash);
  const CollectionManager& store = *CollectionManager::instance;
  for (const CardList& cards : {store.GetAllPlayers(), store.GetAllMagicCards()}) {
    for (const CardRef& card : cards) {
      const auto holding = game.GetBackend().HoldingOf(user, card->id);
      EXPECT_EQ(card->owned, holding.has_value()) << card->name;
      EXPECT_EQ(card->repeatedCount, holding ? holding->copies : 0) << card->name;
      if (holding) {
        EXPECT_EQ(card->lvl, holding->level) << card->name;
      }
    }
  }
}

}  // namespace kv

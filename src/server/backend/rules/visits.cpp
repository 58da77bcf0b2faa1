/*
 * Sets up a new account and works out, from the time since `lastSeen`, what a returning user is
 * due.
 */
#include "server/backend/rules/visits.h"

#include "server/backend/rules/boxes.h"
#include "server/backend/rules/wallet.h"

namespace kv::server {

void Welcome(Account& user, const World& world) {
  const Content& content = world.content;
  user.lastSeen = world.now;
  user.balances = {.coins = content.startingCoins, .cash = content.startingCash};
  user.lineup = content.cards.starterLineup;
  for (const int cardId : user.lineup) user.cards[cardId] = {};
  // Dates the free boxes back by the full number of waits: 2 boxes at 100 seconds each would put
  // the start 200 seconds ago.
  user.freeBoxesSince = world.now - Time{kMostFreeBoxes} * content.boxes.freeBoxSeconds;
}

int ComebackCoins(const Account& user, const World& world) {
  const Time daysAway = (world.now - user.lastSeen) / kSecondsPerDay;
  int coins = 0;
  for (const auto& [days, amount] : world.content.comebackCoinsByDaysAway) {
    // The last entry reached wins, so entries must come in rising order of days. With 10 coins
    // from day 3 and 30 from day 7, 5 days away give 10.
    if (daysAway >= days) coins = amount;
  }
  return coins;
}

void GiveComebackGift(Account& user, const World& world) {
  // NoteVisit moves `lastSeen` up to now, after which no days away would be left to count.
  const int coins = ComebackCoins(user, world);
  if (coins > 0) GiveGift(user, {"comeback", Currency::Coins, coins});
}

bool StartsNewDay(const Account& user, const World& world) {
  // Compares calendar days, not elapsed time: a visit two minutes after the last one counts if
  // midnight lies between.
  return world.now / kSecondsPerDay > user.lastSeen / kSecondsPerDay;
}

// A clock that is set back over midnight must not start the day's caps a second time.
void NoteVisit(Account& user, const World& world) {
  if (StartsNewDay(user, world)) user.today.clear();
  user.lastSeen = std::max(user.lastSeen, world.now);
}

}  // namespace kv::server

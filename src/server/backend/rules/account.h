// Everything the server keeps about one user, as a plain value for the rules to change.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/backend/backend.h"
#include "server/backend/content/content.h"

namespace kv::server {

// Unix seconds.
using Time = std::int64_t;

inline constexpr int kBoxSlots = 4;

struct BoxSlot {
  int kind = 0;  // 0 for an empty slot.
  int division = 0;
  Time readyAt = 0;  // 0 until the unlock is started.

  bool operator==(const BoxSlot&) const = default;
};

// The progress of the goal box or the video box.
struct Meter {
  int count = 0;
  Time restsUntil = 0;

  bool operator==(const Meter&) const = default;
};

struct ShopCard {
  int cardId = 0;
  int copiesLeft = 0;
  bool forVideo = false;

  bool operator==(const ShopCard&) const = default;
};

struct ShopRoll {
  int number = 0;
  Time endsAt = 0;
  int offerId = 0;  // 0 once it is bought.
  std::vector<ShopCard> cards;

  bool operator==(const ShopRoll&) const = default;
};

struct LastMatch {
  // A user's first result needs no start: the tutorial can end before it has reported one.
  bool awaitsResult = true;
  // When the match that awaits its result began; 0, as for the tutorial, times nothing.
  Time startedAt = 0;
  int stars = 0;
  int cash = 0;
  int boxSlot = 0;  // From 1; 0 when no box was won.
  bool cashDoubled = false;

  bool operator==(const LastMatch&) const = default;
};

// Coins or cash that are already credited and still have to be announced.
struct Gift {
  std::string titleKey;  // In the section "gift_titles".
  Currency currency = Currency::Coins;
  int amount = 0;

  bool operator==(const Gift&) const = default;
};

// How an ended season went, kept until its box is claimed.
struct SeasonPrize {
  int season = 0;
  int rank = 0;
  int stars = 0;
  int position = 0;

  bool operator==(const SeasonPrize&) const = default;
};

struct Account {
  int id = 0;
  std::string name;
  std::string language;
  std::string socialId;
  std::string pushToken;
  Time lastSeen = 0;

  Balances balances;
  int goals = 0;
  int wins = 0;
  LastMatch lastMatch;

  std::map<int, Holding> cards;
  std::vector<int> lineup;  // The players in order, then the magic cards.

  std::array<BoxSlot, kBoxSlots> boxSlots;
  Time freeBoxesSince = 0;  // One free box has come for each period since.
  Meter goalMeter;
  Meter videoMeter;

  ShopRoll shop;
  std::map<std::string, int> today;  // What counts against daily caps, by name.
  std::vector<Gift> gifts;
  std::vector<SeasonPrize> seasonPrizes;

  bool operator==(const Account&) const = default;
};

}  // namespace kv::server

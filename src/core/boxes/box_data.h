// The record of one box: in a match slot, or on display in the shop, an offer or a season tier.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/cards/card_data.h"

namespace kv {

class Json;

enum class BoxType {
  Amateur = 1,
  Pro = 2,
  Stars = 3,
  Goal = 4,
  Legend = 5,
  Kickvale = 6,
  MVP = 7,
  Epic = 8,
  Legendary = 9,
  SeasonEnd = 10,
};

enum class BoxStatus { Empty = 0, Idle = 1, WaitingTimeout = 2, ReadyToOpen = 3 };

// Whole seconds since the program started. Every box deadline is on this clock.
int BoxClock();

// Seconds that the server gave, and the deadline that they came to on arrival.
struct BoxTimer {
  static BoxTimer Start(int seconds);

  int SecondsToDeadline() const { return timeLeftWhenCreated - BoxClock(); }

  int timeLeft = 0;
  int timeLeftWhenCreated = 0;  // The deadline.
};

struct BoxData : BoxTimer {
  using CardPrizes = std::map<CardRarity, int>;

  // An element of "match_box". One without a name or a cash text takes that of `previous`.
  static BoxData ReadMatchBox(const Json& entry, const BoxData& previous);

  // What a shop, offer or season box holds. Throws ParseError without its "id" or "num_cards".
  static BoxData ReadDisplayBox(const Json& entry, int division, int coinsPrice);

  int GetPossibleCardPrizeByRarity(CardRarity rarity) const;

  int id = 0;  // The slot's number.
  BoxType type{};
  BoxStatus status = BoxStatus::Empty;
  std::string name;
  CardPrizes possibleCardPrizes;  // The least number of cards of each rarity.
  std::string possibleCashPrize;
  int totalCards = 0;
  int division = 0;
  int coinsPrice = 0;
};

// The store and the widgets share their records.
using BoxRef = std::shared_ptr<BoxData>;

}  // namespace kv

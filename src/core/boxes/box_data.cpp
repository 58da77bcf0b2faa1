/*
 * Turns box objects from backend replies into BoxData records and sets their countdowns as
 * deadlines on the program's own clock. Both readers begin with a default record, so what they
 * leave unset keeps its default: a match box has a coins price of 0, and a display box has id 0,
 * status Empty and a deadline of 0.
 */
#include "core/boxes/box_data.h"

#include <algorithm>

#include "core/translations/translater.h"
#include "platform/base/time.h"
#include "platform/data/json.h"

namespace kv {
namespace {

// Longer than any real wait. A reply that says more is held to it, so that a deadline on the box
// clock cannot overflow.
constexpr int kLongestTimer = 10 * 365 * 24 * 60 * 60;

BoxData::CardPrizes ReadCardPrizes(const Json& entry) {
  return {{CardRarity::Rare, entry["min_rare"].Int()},
          {CardRarity::Epic, entry["min_epic"].Int()},
          {CardRarity::Legendary, entry["min_legend"].Int()}};
}

}  // namespace

int BoxClock() {
  return static_cast<int>(Time::RealNow());
}

BoxTimer BoxTimer::Start(int seconds) {
  // The limit is 315,360,000 seconds, which leaves an int ample room for the clock's value. A
  // negative wait is kept: -5 at clock 100 gives the deadline 95, already 5 seconds past.
  seconds = std::clamp(seconds, -kLongestTimer, kLongestTimer);
  return {.timeLeft = seconds, .timeLeftWhenCreated = seconds + BoxClock()};
}

BoxData BoxData::ReadMatchBox(const Json& entry, const BoxData& previous) {
  BoxData box;
  // Assigning through the base reference fills just the timer part of the box.
  static_cast<BoxTimer&>(box) = Start(entry["seconds"].Int());
  box.id = entry["id"].Int();
  box.type = static_cast<BoxType>(entry["type"].Int());
  box.status = static_cast<BoxStatus>(entry["status"].Int());
  // Served box names are in the dictionary's form.
  box.name = entry.Has("name") ? Translater::Translate(entry["name"].Text()) : previous.name;
  box.possibleCardPrizes = ReadCardPrizes(entry);
  box.possibleCashPrize = entry.Has("cash") ? entry["cash"].Text() : previous.possibleCashPrize;
  box.totalCards = entry["cards"].Int();
  box.division = entry["arena"].Int();
  return box;
}

BoxData BoxData::ReadDisplayBox(const Json& entry, int division, int coinsPrice) {
  BoxData box;
  box.type = static_cast<BoxType>(entry["id"].RequiredInt());
  box.name = entry["name"].Text();
  box.possibleCardPrizes = ReadCardPrizes(entry);
  box.possibleCashPrize = entry["cash_min"].Text() + " - " + entry["cash_max"].Text();
  box.totalCards = entry["num_cards"].RequiredInt();
  box.division = division;
  box.coinsPrice = coinsPrice;
  return box;
}

int BoxData::GetPossibleCardPrizeByRarity(CardRarity rarity) const {
  // A rarity that ReadCardPrizes does not list has no entry and counts as 0. The lookup with find
  // adds no entry, as a const method requires.
  const auto prize = possibleCardPrizes.find(rarity);
  return prize == possibleCardPrizes.end() ? 0 : prize->second;
}

}  // namespace kv

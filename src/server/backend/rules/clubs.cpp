/*
 * Works out who may found or join a club, how a donated card moves, and how weeks and event prizes
 * are counted. The rules that change accounts make their checks first, so a failed check leaves
 * the accounts as they were.
 */
#include "server/backend/rules/clubs.h"

#include "server/backend/rules/wallet.h"

namespace kv::server {
namespace {

constexpr Time kSecondsPerWeek = Time{7} * kSecondsPerDay;
// Unix time starts on a Thursday.
constexpr Time kMondayBeforeEpoch = Time{-3} * kSecondsPerDay;

}  // namespace

void PayForFounding(Account& founder, const World& world) {
  const auto& settings = world.content.settings;
  // Higher divisions have lower ids, so the setting is the largest id that may found a club.
  Require(world.DivisionOf(founder).id <= settings.at("config_min_division_clubs"),
          "the division is too low");
  Charge(founder, {Currency::Cash, settings.at("config_club_cost_create")});
}

bool HasRoom(const Club& club, const Content& content) {
  return club.memberCount < content.clubs.mostMembers;
}

bool Admits(const Club& club, const Account& user, const Content& content) {
  return HasRoom(club, content) && user.balances.stars >= club.neededStars;
}

const DonationTerms& TermsFor(const Card& card, const Content& content) {
  const auto terms = content.clubs.donations.find(card.rarity);
  Require(terms != content.clubs.donations.end(), "the card is too rare");
  return terms->second;
}

bool CanDonate(const Account& donor, const ClubMessage& request) {
  const auto holding = donor.cards.find(request.cardId);
  return donor.id != request.userId && request.received < request.wanted &&
         holding != donor.cards.end() && holding->second.copies > 0;
}

DonationTerms Donate(Account& donor, Account& receiver, ClubMessage& request,
                     const Content& content) {
  Require(CanDonate(donor, request), "no copy can be donated");
  // Looked up before the copy moves, because a card that is too rare is refused here.
  const DonationTerms& terms = TermsFor(content.cards.At(request.cardId), content);
  --donor.cards[request.cardId].copies;
  // Creates the holding if the receiver has none of this card yet.
  Credit(receiver.cards[request.cardId].copies, 1);
  ++request.received;
  return {.copies = 1,
          .cash = Credit(donor.balances.cash, terms.cash),
          .experience = Credit(donor.balances.experience, terms.experience)};
}

// Week 0 contains the epoch. The first Monday after it is day 4, and (4 + 3) / 7 makes that the
// start of week 1.
int WeekAt(Time moment) {
  return static_cast<int>((moment - kMondayBeforeEpoch) / kSecondsPerWeek);
}

// Gives the first second of the next week: week 0 ends at day 4, where WeekAt() already gives 1.
Time EndOfWeek(int week) {
  return kMondayBeforeEpoch + (week + 1) * kSecondsPerWeek;
}

int EventPrize(int position, int goals, const Content& content) {
  const std::vector<int>& prizes = content.clubs.eventPrizeCoins;
  // Positions count from 1. With prizes for three places the fourth gets 0, as does anyone without
  // a goal.
  return goals > 0 && position <= std::ssize(prizes) ? prizes.at(position - 1) : 0;
}

}  // namespace kv::server

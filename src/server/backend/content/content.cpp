/*
 * Looks up loaded content by stars, division, level or language; several lookups go by position,
 * so the order of those lists matters.
 */
#include "server/backend/content/content.h"

#include <algorithm>

namespace kv::server {
namespace {

template <typename Step>
const Step* HighestReached(const std::vector<Step>& ladder, int stars) {
  // The step before the first that needs more stars: with steps at 0, 100 and 300, exactly 100
  // stars reach the second. The ladder must ascend.
  const auto next = std::ranges::upper_bound(ladder, stars, {}, &Step::stars);
  return next == ladder.begin() ? nullptr : &*std::prev(next);
}

}  // namespace

const Division& Content::DivisionAt(int stars) const {
  const Division* reached = HighestReached(divisions, stars);
  return reached ? *reached : divisions.front();
}

const Division& Content::DivisionById(int id) const {
  // The lowest division comes first: id 9 is entry 0, id 1 entry 8.
  return divisions.at(kLowestDivision - id);
}

const Rank* Content::RankAt(int stars) const {
  return HighestReached(seasons.ranks, stars);
}

const Upgrade* Content::UpgradeFrom(const Card& card, int level) const {
  return level < card.TopLevel() ? &upgrades.at(card.rarity).at(level - 1) : nullptr;
}

BoxKind Content::BoxIn(int division, int kind) const {
  const int percent = DivisionById(division).boxPercent;
  BoxKind box = boxes.kinds.at(kind);
  // Scales the copy and rounds down: 5 cards at 150 percent become 7.
  for (int* amount : {&box.cards, &box.cashMin, &box.cashMax}) *amount = *amount * percent / 100;
  for (auto& [rarity, count] : box.guaranteed) count = count * percent / 100;
  return box;
}

const Texts& Content::TextsIn(std::string_view language) const {
  const auto found = translations.find(language);
  return (found == translations.end() ? translations.find(kEnglish) : found)->second;
}

}  // namespace kv::server

// The design rules of the shipped cards: what keeps the game fair, varied and teachable.
#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/install_folder.h"
#include "platform/data/files.h"
#include "platform/data/json.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFriendly = 1;
constexpr int kEnemy = 2;
constexpr int kStartingDivision = 9;

// Attack, defence and each skill's amount, by key. More is always better.
using Strengths = std::map<std::string, int>;

Json Load(const std::string& file) {
  return Json::Parse(ReadFile(InstallFolder() / "content/cards" / file).value());
}

Strengths StrengthsOf(const Json& level) {
  Strengths strengths{{"attack", level["attack"].Int()}, {"defense", level["defense"].Int()}};
  for (const Json& skill : level["skills"]) strengths[skill.Key()] = skill.RequiredInt();
  return strengths;
}

bool AtLeast(Strengths a, const Strengths& b) {
  return std::ranges::all_of(b, [&](const auto& entry) { return a[entry.first] >= entry.second; });
}

Json FirstLevel(const Json& card) {
  return card["levels"][0];
}

Json TopLevel(const Json& card) {
  return card["levels"][card["levels"].Size() - 1];
}

bool Outclasses(const Json& a, const Json& b, Json (*level)(const Json&)) {
  const bool sameUse = !b.Has("target") || a["target"].Text() == b["target"].Text();
  return sameUse && a["mana"].Int() <= b["mana"].Int() &&
         AtLeast(StrengthsOf(level(a)), StrengthsOf(level(b)));
}

std::vector<Json> Starters(const Json& cards) {
  std::vector<Json> starters;
  std::ranges::copy_if(cards, std::back_inserter(starters),
                       [](const Json& card) { return card.Has("starter"); });
  std::ranges::sort(starters, {}, [](const Json& card) { return card["starter"].Int(); });
  return starters;
}

std::map<int, int> CountBy(const std::vector<Json>& cards, std::string_view key) {
  std::map<int, int> counts;
  for (const Json& card : cards) ++counts[card[key].Int()];
  return counts;
}

class CardBalance : public testing::Test {
protected:
  std::vector<Json> All() const {
    std::vector<Json> all(players_.begin(), players_.end());
    all.insert(all.end(), magic_.begin(), magic_.end());
    return all;
  }

  const Json players_ = Load("players.json");
  const Json magic_ = Load("magic.json");
};

TEST_F(CardBalance, NoCardOutclassesAnother) {
  std::vector<std::string> outclassed;
  for (const Json& a : All()) {
    for (const Json& b : All()) {
      if (a["id"].Int() == b["id"].Int() || a.Has("team") != b.Has("team")) continue;
      if (Outclasses(a, b, FirstLevel) || Outclasses(a, b, TopLevel)) {
        outclassed.push_back(b["name"].Text() + " by " + a["name"].Text());
      }
    }
  }
  EXPECT_THAT(outclassed, IsEmpty());
}

TEST_F(CardBalance, EveryLevelImprovesSomethingAndWeakensNothing) {
  for (const Json& card : All()) {
    const Json levels = card["levels"];
    EXPECT_EQ(levels.Size(), 12 - 2 * card["rarity"].Int()) << card["name"].Text();
    for (int i = 1; i < levels.Size(); ++i) {
      const Strengths before = StrengthsOf(levels[i - 1]);
      const Strengths after = StrengthsOf(levels[i]);
      EXPECT_TRUE(AtLeast(after, before) && after != before)
          << card["name"].Text() << " at level " << i + 1;
    }
  }
}

TEST_F(CardBalance, PlayersAreAboutAsStrongAsTheyCost) {
  for (const Json& card : players_) {
    const int body = FirstLevel(card)["attack"].Int() + FirstLevel(card)["defense"].Int();
    EXPECT_GE(body, 2 * card["mana"].Int()) << card["name"].Text();
    EXPECT_LE(body, 5 * card["mana"].Int() / 2 + 3) << card["name"].Text();
  }
}

TEST_F(CardBalance, EveryCostAndDivisionOffersAChoice) {
  auto playersByCost = CountBy({players_.begin(), players_.end()}, "mana");
  for (int mana = 1; mana <= 5; ++mana) EXPECT_GE(playersByCost[mana], 5) << mana << " mana";

  auto cardsByDivision = CountBy(All(), "unlock_level");
  for (int division = 1; division <= kStartingDivision; ++division) {
    EXPECT_GE(cardsByDivision[division], 4) << "division " << division;
    // The division browser has five rows of four.
    EXPECT_LE(cardsByDivision[division], 20) << "division " << division;
  }
}

TEST_F(CardBalance, EveryEffectAndPlayableTargetIsInUse) {
  std::set<std::string> effects;
  std::set<int> targets;
  for (const Json& card : All()) {
    const Json skills = FirstLevel(card)["skills"];
    for (const Json& skill : skills) effects.insert(skill.Key());
    if (card.Has("target")) targets.insert(card["target"].Int());
  }
  EXPECT_THAT(effects, ElementsAre("sk_attack", "sk_attack_overtime", "sk_damage", "sk_defense",
                                   "sk_defense_overtime", "sk_doublestrike", "sk_freeze",
                                   "sk_haste", "sk_heal", "sk_silence", "sk_taunt"));
  EXPECT_THAT(targets, ElementsAre(0, 1, 2, 4, 5, 6, 7));
}

TEST_F(CardBalance, TextsNameEveryAmountThatGrowsAndNoOther) {
  const std::regex placeholder(R"(\{(\w+)\})");
  for (const Json& card : All()) {
    std::set<std::string> growing;
    for (const Json& skill : TopLevel(card)["skills"]) {
      if (skill.Int() > 1) growing.insert(skill.Key());
    }
    const std::string text = card["desc"].Text() + card["skills_desc"].Text();
    const std::set<std::string> named(
        std::sregex_token_iterator(text.begin(), text.end(), placeholder, 1), {});
    EXPECT_EQ(named, growing) << card["name"].Text();
  }
}

// The computer sees no worth in any other magic that it cannot aim, and would hold it for ever.
TEST_F(CardBalance, TheComputerCanPlayEveryMagicCard) {
  for (const Json& card : magic_) {
    const int target = card["target"].Int();
    const Json skills = FirstLevel(card)["skills"];
    EXPECT_TRUE(target == kFriendly || target == kEnemy || skills.Has("sk_attack") ||
                skills.Has("sk_defense") || skills.Has("sk_damage"))
        << card["name"].Text();
  }
}

TEST_F(CardBalance, TheStartersSuitTheTutorial) {
  const std::vector<Json> players = Starters(players_);
  ASSERT_EQ(players.size(), 8U);
  for (int turn = 1; turn <= 3; ++turn) {
    EXPECT_EQ(players[turn - 1]["mana"].Int(), turn);
    EXPECT_FALSE(players[turn - 1].Has("target"));
  }
  // Any cheap starter may be drawn for the second turn, where a skill would interrupt the lesson.
  for (const Json& card : players) {
    EXPECT_FALSE(card["mana"].Int() <= 2 && card.Has("target")) << card["name"].Text();
  }

  // One of the user's two players always outlives the taught fight, so a boost has a target.
  const Json firstMagic = Starters(magic_).at(0);
  EXPECT_EQ(firstMagic["mana"].Int(), 1);
  EXPECT_EQ(firstMagic["target"].Int(), kFriendly);
  EXPECT_TRUE(FirstLevel(firstMagic)["skills"].Has("sk_attack"));
}

}  // namespace
}  // namespace kv

/*
 * Checks which rows appear when a card is compared with its next level, using the progress manager
 * inside the real player pop-up.
 */
#include "collection/progression/progression_rows.h"

#include "collection/lineup_fixture.h"
#include "collection/pop_ups/lineup_player_pop_up.h"
#include "collection/progression/progression_elements_manager.h"

namespace kv {
namespace {

using NextLevelRows = LineupFixture;

// Names only the fields that the rows compare. The names must follow their order in CardData, as
// C++ demands of designated initialisers.
CardRef Player(int attack, int defense, std::string_view skills) {
  return std::make_shared<CardData>(CardData{.attack = attack,
                                             .defense = defense,
                                             .skill = std::make_shared<Skill>(Json::Parse(skills)),
                                             .isPlayer = true});
}

TEST_F(NextLevelRows, ListOnlyWhatRisesChangesOrIsNew) {
  game.ArriveHome();
  ProgressionElementsManager& rows = *Screen().playerInfoPopUp->progressManager;
  const CardRef now = Player(3, 5, R"({"target": 1, "sk_heal": 1, "sk_damage": 2})");
  const CardRef next =
      Player(4, 5, R"({"target": 1, "sk_heal": 2, "sk_damage": 2, "sk_taunt": 1})");
  rows.Init(now, next);

  // Attack rises from 3 to 4, taunt is new and heal goes from 1 to 2, in that order of rows.
  // Defense and damage stay equal and get none. The check has to stop the test, since the lines
  // below index the rows.
  ASSERT_EQ(rows.elements.size(), 3);
  EXPECT_EQ(rows.elements[0]->Get<ProgressionStat>()->newNumberText->text, "4");
  const auto taunt = rows.elements[1]->Get<ProgressionNewSkill>();
  EXPECT_TRUE(taunt->targetObject->IsActive());
  // A new skill without an amount worth showing hides its number.
  EXPECT_FALSE(taunt->numberText->GetObject().IsActive());
  const auto heal = rows.elements[2]->Get<ProgressionExistingSkill>();
  EXPECT_EQ(heal->numberText->text, "+1");
  EXPECT_EQ(heal->newNumberText->text, "+2");

  // Without a next level, the rows of the first call must go and none may follow.
  rows.Init(next, nullptr);
  EXPECT_EQ(rows.progressionHolder->ChildCount(), 0);
}

}  // namespace
}  // namespace kv

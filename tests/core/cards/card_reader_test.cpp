/*
 * Checks how the card readers turn backend objects into CardData. The forms (own, lineup and
 * single) take the same fields from different keys and differ in what they require, so the tests
 * give the competing keys different values and see which one comes out.
 */
#include "core/cards/card_reader.h"

#include <gmock/gmock.h>

#include "core/cards/card_data.h"
#include "core/cards/card_objects.h"
#include "match/skills/skill.h"
#include "platform/data/text.h"

namespace kv {
namespace {

const Json kSkills = Json::Object({{"sk_damage", 2}});

// A card whose next level differs from it in every key.
Json WithNextLevel(const Json& card) {
  // The numbers 70 and 170 tell apart a reader that takes "id" from one that takes "id_card".
  const Json next = Json::Parse(R"({"id":70,"id_card":170,"mana":5,"rarity":2,"level":2,"attack":8,
      "defense":9,"name":"N2","team":"T2","desc":"D2","skills_desc":"S2","contador":99,"owned":0,
      "status":0,"upgradeCost":99,"skills":{"sk_heal":1}})");
  return card.With({"next_level", next});
}

TEST(CardReader, ReadsAnOwnPlayerCard) {
  // Mana comes as the text "5" here and is read as the number 5. Status 1 is what makes the card
  // lined up.
  const CardRef card =
      ReadOwnPlayerCard(PlayerObject(7, 1).With({"mana", "5"}).With({"skills", kSkills}));

  EXPECT_EQ(card->ToString(),
            "[CardData: Id=7, Attack=3, Defense=4, Mana=5, Rarity=Common, Name=Name, Level=1, "
            "TypeMagic=0]");
  EXPECT_TRUE(card->isPlayer && card->owned && card->linedUp);
  EXPECT_EQ(std::tie(card->repeatedCount, card->repeatedNeededNextLevel, card->improveCost,
                     card->improveExp, card->unlockDivision),
            std::tuple(3, 4, 50, 6, 9));
  // The skill refers back to its card by a weak pointer, so the two do not keep each other alive.
  EXPECT_EQ(card->skill->skillHolder.lock(), card);
}

// Status 2 does not count as lined up, and an empty object gives a null skill or next level, not
// an empty one.
TEST(CardReader, EmptyObjectsAndOtherStatusesMeanNone) {
  const Json empty = Json::Object({});
  const CardRef card = ReadOwnPlayerCard(
      PlayerObject(7, 2).With({"owned", 0}).With({"skills", empty}).With({"next_level", empty}));

  EXPECT_FALSE(card->owned || card->linedUp || card->skill || card->nextData);
}

TEST(CardReader, MagicCardsAreNumberedByTheKeyOfTheirForm) {
  const Json object = MagicObject(101).With({"id", 5}).With({"attack", 9});

  // The own and single forms take 101 from "id_card", the lineup form takes 5 from "id". The
  // attack of 9 is ignored for a magic card.
  EXPECT_EQ(ReadOwnMagicCard(object)->ToString(),
            "[CardData: Id=101, Attack=0, Defense=0, Mana=2, Rarity=Common, Name=Name, Level=1, "
            "TypeMagic=AreaHealMagic]");
  EXPECT_EQ(ReadLineupMagicCard(object)->id, 5);
  EXPECT_EQ(ReadLineupMagicCard(object)->team, "Text");
  EXPECT_EQ(ReadSingleCard(object)->id, 101);
  // Here the form decides by the values: with a defense of 0 the card is not taken for a player.
  EXPECT_FALSE(ReadSingleCard(PlayerObject(7).With({"defense", 0}))->isPlayer);
}

TEST(CardReader, EachFormRequiresItsOwnIntegers) {
  // Null stands in for the price. The own form refuses it, while the lineup form reads it as 0.
  const Json withoutPrice = PlayerObject(7).With({"upgradeCost", Json()});

  EXPECT_THROW(ReadOwnPlayerCard(withoutPrice), ParseError);
  EXPECT_EQ(ReadLineupPlayerCard(withoutPrice)->improveCost, 0);
  EXPECT_THROW(ReadLineupPlayerCard(withoutPrice.With({"mana", "5.5"})), ParseError);
}

TEST(CardReader, EachFormMixesTheNextLevelFromBothObjects) {
  const auto summary = [](const CardRef& card) {
    const CardData& next = *card->nextData;
    EXPECT_TRUE(next.owned && next.linedUp && next.skill->skillHolder.expired());
    // The count of 3 is the present card's, not the 99 of the next level, which likewise counts as
    // owned in spite of its 0.
    EXPECT_EQ(std::tie(next.lvl, next.mana, next.repeatedCount), std::tuple(2, 5, 3));
    return fmt::format("{} {} {} {} {} {} {}", next.id, next.attack, next.name, next.team,
                       next.description, next.skillDesc, next.improveCost);
  };

  // The own form keeps the present id 7 and skill text but takes the new names. The single form
  // does the reverse: id 70 with the present names and price. Both take the new attack, 8.
  EXPECT_EQ(summary(ReadOwnPlayerCard(WithNextLevel(PlayerObject(7, 1)))), "7 8 N2 T2 D2 Skill 0");
  EXPECT_EQ(summary(ReadSingleCard(WithNextLevel(PlayerObject(7, 1)))),
            "70 8 Name Team Text Skill 50");
  EXPECT_EQ(summary(ReadOwnMagicCard(WithNextLevel(MagicObject(101, 1)))), "170 0 N2 D2 D2  50");
}

TEST(CardData, ACopyForPlaySharesTheSkillAndDropsCollectionState) {
  const CardRef card =
      ReadOwnPlayerCard(WithNextLevel(PlayerObject(7, 1)).With({"skills", kSkills}));

  const CardRef copy = card->CopyForPlay();

  EXPECT_EQ(copy->ToString(), card->ToString());
  EXPECT_EQ(copy->nextData, card->nextData);
  // The copy shares the skill, whose holder remains the original card. That card must stay alive
  // for the holder to be found.
  EXPECT_EQ(copy->skill->skillHolder.lock(), card);
  EXPECT_FALSE(copy->owned || copy->linedUp || copy->repeatedCount || copy->improveCost);
}

}  // namespace
}  // namespace kv

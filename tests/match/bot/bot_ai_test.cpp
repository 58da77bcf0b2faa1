/*
 * Checks how the computer rival rates and chooses its moves, at first by calling its ratings
 * directly and later by letting it play turns. The ratings are compared with fixed numbers, so a
 * change to how they are worked out shows up here. Draws depend on shared state, the rival's
 * lineup in the collection and the user's division, so a test that relies on either sets it before
 * the computer draws or plays.
 */
#include "match/bot/bot_ai.h"

#include "core/cards/collection_manager.h"
#include "core/user/user.h"
#include "match/table_fixture.h"

namespace kv {
namespace {

class Computer : public TableTest {
protected:
  static BotAI& Bot() { return *BotAI::instance; }

  // Lets it play one turn with a hand that it cannot afford.
  void LetItAttack() {
    const CardRef dear = MakePlayerCard(1, 1);
    dear->mana = 9;
    Bot().cardsinHand = {dear};
    Bot().magicCardsinHand.clear();
    // Switched on only once its hand has been replaced, right before the turn passes to it.
    Bot().SetEnabled(true);
    match.PassTurn();
  }
};

TEST_F(Computer, RatesAttacks) {
  // The computer's token comes first, then the user's. A 3/2 that dies on a 2/4 without killing it
  // rates below zero, while a 2/2 that trades itself for a 4/2 rates 3.2. The two middle rows
  // differ only in the taunt, which adds 2.
  const struct {
    int attack, defense, theirAttack, theirDefense;
    const char* skills;
    float value;
  } cases[] = {{3, 2, 2, 4, "", -1.5f},
               {5, 5, 3, 2, "", 1.56f},
               {5, 5, 3, 2, R"({"sk_taunt":1})", 3.56f},
               {2, 2, 4, 2, "", 3.2f}};
  for (const auto& c : cases) {
    match.ClearTable();
    EXPECT_FLOAT_EQ(
        Bot().GetAttackValue(match.Place(Rival, c.attack, c.defense),
                             match.Place(User, c.theirAttack, c.theirDefense, c.skills)),
        c.value);
  }
  // An attack of 11 beats the keeper's 10 health and would score; one of 6 would not, and rates
  // far lower.
  EXPECT_FLOAT_EQ(Bot().GetKeeperAttackValue(match.Place(Rival, 11, 1)), 12.5f);
  EXPECT_FLOAT_EQ(Bot().GetKeeperAttackValue(match.Place(Rival, 6, 1)), 5);
}

TEST_F(Computer, RatesSkillsByWhatTheyWouldChange) {
  PlayerToken& plain = match.Place(User, 3, 4);
  PlayerToken& buffed = match.Place(User, 3, 5, R"({"sk_taunt":1,"sk_attack":1,"sk_damage":1})");
  // Each skill has an amount of 4 and is rated on a plain token, on one with skills and without a
  // target. Silence is worth 0 on the plain token, which has nothing to lose, and 5 on the other;
  // a taunt is worth 0 where there already is one.
  const struct {
    const char* key;
    int onPlain, onBuffed, onNothing;
  } cases[] = {{"sk_damage", 8, 9, 6},          {"sk_heal", 0, 3, 0},
               {"sk_attack", 2, 2, 2},          {"sk_defense", 7, 7, 7},
               {"sk_silence", 0, 5, 0},         {"sk_taunt", 3, 0, 0},
               {"sk_haste", 3, 3, 0},           {"sk_freeze", 2, 2, 0},
               {"sk_doublestrike", 5, 6, 0},    {"sk_attack_overtime", 3, 3, 0},
               {"sk_defense_overtime", 3, 3, 0}};
  for (const auto& c : cases) {
    const Skill skill(Json::Object({{c.key, 4}}));
    EXPECT_EQ(std::tuple(skill.RateTarget(plain), skill.RateTarget(buffed), skill.RateTarget({})),
              std::tuple(c.onPlain, c.onBuffed, c.onNothing))
        << c.key;
  }
}

TEST_F(Computer, PlaysTheBestCardItCanAffordAndAimsMagicAtAKill) {
  const auto card = [](int attack, int defense, int mana) {
    const CardRef made = MakePlayerCard(attack, defense);
    made->mana = mana;
    return made;
  };
  Bot().mana = 2;
  // With 2 mana the 9/9 at 3 is out of reach, and of the other two the 2/3 wins over the cheaper
  // 1/2.
  Bot().cardsinHand = {card(9, 9, 3), card(2, 3, 2), card(1, 2, 1)};
  EXPECT_EQ(Bot().ChoosePlay()->attack, 2);

  const CardRef shot = MakeMagicCard(R"({"sk_damage":2,"target":2})");
  Bot().magicCardsinHand = {shot};
  // The user's row is empty, so the shot has nothing to hit and a player card is preferred.
  EXPECT_TRUE(Bot().ChoosePlay()->isPlayer);
  match.Place(User, 5, 3);
  PlayerToken& weak = match.Place(User, 1, 2);
  EXPECT_EQ(Bot().ChoosePlay(), shot);
  EXPECT_EQ(Bot().RateMagicCardPlay(shot, true), 6);
  // The 2 damage would leave the 5/3 alive with 1, but it kills the 1/2.
  EXPECT_EQ(Bot().targetForMagic.Get(), &weak);
}

TEST_F(Computer, AboveTheStartingDivisionItOpensWithItsCheapestCards) {
  kv::User::userDivision = 8;
  Bot().DrawCards();
  ASSERT_EQ(Bot().cardsinHand.size(), 3);
  EXPECT_EQ(Bot().magicCardsinHand.size(), 2);
  for (const CardRef& card : CollectionManager::instance->GetRivalLinedUpPlayerCards()) {
    if (std::ranges::count(Bot().cardsinHand, card) > 0) continue;
    // The hand is drawn from the cheapest up, so its last card is the dearest. Cards left behind
    // may cost the same, but not less.
    EXPECT_GE(card->mana, Bot().cardsinHand.back()->mana);
  }
}

// Its lineup is a deck with replacement: a card comes back once no token of it stands on the field.
TEST_F(Computer, DrawsOnlyWhatItNeitherHoldsNorFieldsAndStopsWhenNothingIsLeft) {
  kv::User::userDivision = 9;
  CollectionManager& store = *CollectionManager::instance;
  // Read before the lineup is cleared, since the smaller one is built from these cards.
  const CardList players = store.GetRivalLinedUpPlayerCards();
  const CardRef magic = store.GetRivalLinedUpMagicCards().front();
  store.rivalLineupCards.Clear();
  for (int i = 0; i < 5; ++i) store.rivalLineupCards.Set(players[i]->id, players[i]);
  store.rivalLineupMagicCards.Clear();
  store.rivalLineupMagicCards.Set(magic->id, magic);
  // With four of the five cards on the field and the hand emptied, only the fifth can be drawn.
  for (int i = 0; i < 4; ++i) match.Gm().remotePlayer->PlayCardRemotely(players[i], 0);
  Bot().RemoveAllCardsFromHand();

  Bot().DrawCards();
  Bot().DrawMagicCards();
  ASSERT_EQ(Bot().cardsinHand.size(), 1);
  EXPECT_EQ(Bot().cardsinHand.front()->id, players[4]->id);
  ASSERT_EQ(Bot().magicCardsinHand.size(), 1);
  EXPECT_EQ(Bot().magicCardsinHand.front()->id, magic->id);

  // Its card becomes free again once the token has left the field, so the next draw adds that card
  // to the one in hand.
  match.Row(Rival).front()->Die();
  match.Settle();
  Bot().DrawCards();
  ASSERT_EQ(Bot().cardsinHand.size(), 2);
  EXPECT_EQ(Bot().cardsinHand.back()->id, players[0]->id);
}

TEST_F(Computer, HoldsBackAgainstABeginnerWhoIsNotWellAhead) {
  // Four tokens of attack 1 could take the keeper from 10 to 6. In division 9 with one user goal
  // just two of them strike, leaving 8; with two goals, or in division 8, all four do.
  const struct {
    int division, userGoals, keeperHealth;
  } cases[] = {{9, 1, 8}, {9, 2, 6}, {8, 0, 6}};
  for (const auto& c : cases) {
    match.ClearTable();
    kv::User::userDivision = c.division;
    match.Gm().userPlayer->score = c.userGoals;
    for (int i = 0; i < 4; ++i) match.Place(Rival, 1, 1);
    LetItAttack();
    match.WaitForUserTurn();
    EXPECT_EQ(OwnKeeper().hp, c.keeperHealth);
  }
}

TEST_F(Computer, StopsInMidTurnWhenTheUserSurrenders) {
  kv::User::userDivision = 8;
  for (int i = 0; i < 4; ++i) match.Place(Rival, 1, 1);
  LetItAttack();
  // Stops after the first of four possible hits. The ten seconds after the surrender leave time
  // for the others, yet the keeper must stay at 9 and the turn must not move on.
  game.RunUntil("it has attacked", [] { return OwnKeeper().hp < 10; });
  const int turnNumber = match.Gm().turnNumber;
  match.Gm().Surrender();
  game.Run(10);
  EXPECT_EQ(OwnKeeper().hp, 9);
  EXPECT_EQ(match.Gm().turnNumber, turnNumber);
  EXPECT_FALSE(Bot().makingPlays);
}

}  // namespace
}  // namespace kv

/*
 * Plays skills on a real table and compares the outcome as text, with attack/defence for each
 * token and the keepers' health in brackets. Most tests lay out the same four tokens with Arrange,
 * then bring a skill in by a magic card, a newly played token or a message from the rival, and
 * compare State. The others place their own tokens and pass turns to see effects that last, such
 * as freezing, growth and silence.
 */
#include "core/cards/collection_manager.h"
#include "match/table_fixture.h"
#include "match_view/hud/number_sprites_helper.h"
#include "platform/ui/image.h"

namespace kv {
namespace {

class SkillPlay : public TableTest {
protected:
  void Cast(std::string_view skills, const Component& target) {
    match.Cast(match.GiveMagic(MakeMagicCard(skills)), target);
  }
  // Two passes bring the turn back to the side that had it.
  void PlayRound() {
    match.PassTurn();
    match.PassTurn();
  }
  // A wounded 2/3 of 5 and a 1/1 against a 3/4 and a 1/2, with both keepers at 7 of 10.
  void Arrange() {
    match.ClearTable();
    // A skill without a target acts on its own token, so this one wounds itself on arrival: 5 - 2
    // = 3.
    match.Place(User, 2, 5, R"({"sk_damage":2})");
    match.Place(User, 1, 1);
    match.Place(Rival, 3, 4);
    match.Place(Rival, 1, 2);
    // Below the full 10, so that healing, which stops there, can be told from added defence, which
    // does not.
    OwnKeeper().hp = RivalKeeper().hp = 7;
    match.Settle();
  }
  // For example "2/3 1/1 [7] v 3/4 1/2 [7]", the user's side first. A fallen token drops out of
  // its row.
  static std::string State() {
    return fmt::format("{} [{}] v {} [{}]", Values(User), OwnKeeper().hp, Values(Rival),
                       RivalKeeper().hp);
  }
};

TEST_F(SkillPlay, MagicActsOnWhatItsTargetRuleNames) {
  RaiseCounter previews(GameEventManager::EnemyTokenPressed);
  // A heal of 9 brings the wounded token only to its full 5, and a keeper only to 10, while 5
  // defence takes a keeper from 7 to 12. Only targets 1 and 2 depend on the token under the card;
  // the rest act on their own keeper or row wherever it is dropped. In the row for target 5 the
  // attack boost finds nothing on a keeper to raise.
  const struct {
    const char* skills;
    Side droppedOn;
    const char* state;
  } cases[] = {
      {R"({"sk_attack":2,"target":1})", User, "4/3 1/1 [7] v 3/4 1/2 [7]"},
      {R"({"sk_defense":2,"target":1})", User, "2/5 1/1 [7] v 3/4 1/2 [7]"},
      {R"({"sk_heal":9,"target":1})", User, "2/5 1/1 [7] v 3/4 1/2 [7]"},
      {R"({"sk_damage":3,"target":2})", Rival, "2/3 1/1 [7] v 3/1 1/2 [7]"},
      {R"({"sk_damage":4,"target":2})", Rival, "2/3 1/1 [7] v 1/2 [7]"},
      {R"({"sk_heal":9,"target":4})", Rival, "2/3 1/1 [10] v 3/4 1/2 [7]"},
      {R"({"sk_defense":5,"target":4})", User, "2/3 1/1 [12] v 3/4 1/2 [7]"},
      {R"({"sk_damage":2,"sk_attack":1,"target":5})", User, "2/3 1/1 [7] v 3/4 1/2 [5]"},
      {R"({"sk_attack":1,"target":6})", Rival, "3/3 2/1 [7] v 3/4 1/2 [7]"},
      {R"({"sk_damage":2,"target":7})", Rival, "2/3 1/1 [7] v 3/2 [7]"},
  };
  for (const auto& c : cases) {
    Arrange();
    Cast(c.skills, *match.Row(c.droppedOn).front());
    EXPECT_EQ(State(), c.state) << c.skills;
    EXPECT_TRUE(match.Hand().AllCards().empty()) << c.skills;
  }
  // Dropping a card on a rival's token must not count as pressing that token.
  EXPECT_EQ(previews.Count(), 0);
}

TEST_F(SkillPlay, MagicWithoutAProperTargetGoesBack) {
  Arrange();
  const std::string before = State();
  CardMagic& heal = match.GiveMagic(MakeMagicCard(R"({"sk_heal":2,"target":1})"));
  // The slot is noted because State alone would not show a heal spent on the unhurt 1/1.
  const Vec2 slot = match.At(heal);
  match.Cast(heal, *match.Row(Rival).front());
  match.Cast(heal, *match.Row(User).back());
  match.Play(heal);
  EXPECT_EQ(State(), before);
  EXPECT_LT(glm::distance(match.At(heal), slot), 0.5f);
}

TEST_F(SkillPlay, HasteAndDoubleStrikeGiveTwoAttacksAtOnce) {
  match.Play(match.Give(MakePlayerCard(3, 1)));
  PlayerToken& token = *match.Row(User).front();
  Cast(R"({"sk_haste":1,"sk_doublestrike":1,"target":1})", token);
  // The third try must do nothing: 10 - 3 - 3 = 4.
  for (int tries = 0; tries < 3; ++tries) match.Attack(token, RivalKeeper());
  EXPECT_EQ(RivalKeeper().hp, 4);

  // A second haste does not give back attacks already used.
  Cast(R"({"sk_haste":1,"target":1})", token);
  EXPECT_FALSE(token.CanAttack());
}

TEST_F(SkillPlay, AFrozenTokenMissesExactlyOneTurn) {
  PlayerToken& token = match.Place(User, 2, 2);
  match.PassTurn();
  // Applied during the rival's turn, so the turn missed is the token's very next one.
  Skill(Json::Parse(R"({"sk_freeze":1})")).ApplyEffects(Handle(token));
  match.PassTurn();
  EXPECT_FALSE(token.CanAttack());
  EXPECT_TRUE(token.frozenEffect->IsActive());
  PlayRound();
  EXPECT_TRUE(token.CanAttack());
  EXPECT_FALSE(token.frozenEffect->IsActive());
}

TEST_F(SkillPlay, GrowthComesAsTheOwnersTurnBeginsUntilItIsSilenced) {
  constexpr char kGrowth[] = R"({"sk_attack_overtime":1,"sk_defense_overtime":2,"sk_taunt":1})";
  PlayerToken& own = match.Place(User, 9, 5, kGrowth);
  PlayerToken& theirs = match.Place(Rival, 1, 1, kGrowth);
  // This begins the rival's turn, so only its token grows, from 1/1 to 2/3; the user's waits for
  // the next pass.
  match.PassTurn();
  EXPECT_EQ(State(), "9/5 [10] v 2/3 [10]");
  match.PassTurn();
  EXPECT_EQ(State(), "10/7 [10] v 2/3 [10]");
  // At 10 the attack needs two digits: the image for a single digit is emptied and another shows
  // the leading 1.
  EXPECT_EQ(own.attackValue_1->sprite, NumberSpritesHelper::GetGreenNumberSprite(1));
  EXPECT_EQ(own.attackValue->sprite, nullptr);

  Cast(R"({"sk_silence":1,"target":2})", theirs);
  PlayRound();
  // Silence takes back the growth already gained as well as stopping more, so 2/3 returns to 1/1.
  // The taunt goes too, which opens the way to the keeper.
  EXPECT_EQ(State(), "11/9 [10] v 1/1 [10]");
  EXPECT_FALSE(theirs.tauntObject->IsActive());
  EXPECT_TRUE(match.Board().CanAttackKeeper(own));
}

TEST_F(SkillPlay, ANewTokensSkillResolvesItself) {
  // A boost for the whole row passes over the newcomer, which stays 5/5. In the last case no enemy
  // is wounded, so the heal has no proper target and is dropped instead of waiting for a choice.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"sk_attack":2,"target":0})", "2/3 1/1 7/5 [7] v 3/4 1/2 [7]"},
      {R"({"sk_damage":2,"target":5})", "2/3 1/1 5/5 [7] v 3/4 1/2 [5]"},
      {R"({"sk_attack":1,"target":6})", "3/3 2/1 5/5 [7] v 3/4 1/2 [7]"},
      {R"({"sk_damage":1,"target":7})", "2/3 1/1 5/5 [7] v 3/3 1/1 [7]"},
      {R"({"sk_heal":1,"target":2})", "2/3 1/1 5/5 [7] v 3/4 1/2 [7]"},
  };
  for (const auto& [skills, state] : cases) {
    Arrange();
    match.Play(match.Give(MakePlayerCard(5, 5, skills)));
    EXPECT_EQ(State(), state) << skills;
    EXPECT_FALSE(BoardManager::tokenSkillToSelect) << skills;
  }
}

TEST_F(SkillPlay, TheRivalsSkillMessagesActFromItsSideAndMayPrecedeTheirCard) {
  const struct {
    const char* skills;
    bool isAimed;
    const char* state;
  } cases[] = {
      {R"({"sk_damage":1,"target":2})", true, "2/2 1/1 [7] v 3/4 1/2 5/5 [7]"},
      {R"({"sk_damage":2,"target":5})", false, "2/3 1/1 [5] v 3/4 1/2 5/5 [7]"},
      {R"({"sk_heal":2,"target":4})", false, "2/3 1/1 [7] v 3/4 1/2 5/5 [9]"},
      {R"({"sk_attack":1,"target":6})", false, "2/3 1/1 [7] v 4/4 2/2 5/5 [7]"},
      {R"({"sk_damage":1,"target":7})", false, "2/2 [7] v 3/4 1/2 5/5 [7]"},
  };
  for (const auto& c : cases) {
    Arrange();
    const CardRef card = MakePlayerCard(5, 5, c.skills);
    // The skill message names its card by id alone and comes before the card, so the lineup must
    // already hold it.
    CollectionManager::instance->rivalLineupCards.Set(card->id, card);
    // Sides are seen from the rival: target 5 hits the user's keeper and target 4 heals the
    // rival's. An aimed skill sends the id of its target, the others send 0.
    match.Gm().RemotelyPlaySkill(card->id, c.isAimed ? match.Row(User).front()->id : 0);
    match.Gm().RemotelyPlayCard(card, 2);
    match.Settle();
    EXPECT_EQ(State(), c.state) << c.skills;
  }
}

TEST_F(SkillPlay, AnAimedSkillWaitsForAProperTarget) {
  Arrange();
  match.Play(match.Give(MakePlayerCard(5, 5, R"({"sk_damage":1,"target":2})")));
  EXPECT_TRUE(match.Board().skillDarkBg->IsActive());
  // While the skill waits, neither an attack nor a choice of one's own token has any effect.
  match.Attack(*match.Row(User).front(), RivalKeeper());
  match.ChooseTarget(*match.Row(User).front());
  EXPECT_EQ(State(), "2/3 1/1 5/5 [7] v 3/4 1/2 [7]");

  match.ChooseTarget(*match.Row(Rival).back());
  EXPECT_EQ(State(), "2/3 1/1 5/5 [7] v 3/4 1/1 [7]");
  EXPECT_FALSE(match.Board().skillDarkBg->IsActive());
  EXPECT_FALSE(match.Row(Rival).front()->importantOutlineObject->IsActive());
}

TEST_F(SkillPlay, ATurnThatEndsFirstAimsTheSkillAtTheFirstTarget) {
  Arrange();
  match.Hold(match.Give(MakePlayerCard(5, 5, R"({"sk_damage":1,"target":2})")), match.OpenPitch());
  // Let go and passed at once, so the turn ends with no target chosen. The skill then goes to the
  // leftmost rival token, 3/4 to 3/3.
  game.Release();
  match.PassTurn();
  match.Settle();
  EXPECT_EQ(Values(Rival), "3/3 1/2");
  EXPECT_FALSE(match.Board().skillDarkBg->IsActive());
  EXPECT_FALSE(BoardManager::tokenSkillToSelect);
}

TEST_F(SkillPlay, ATokenThatHasJustFallenCannotBeHealed) {
  PlayerToken& attacker = match.Place(Rival, 1, 3);
  // The 1/3 takes 4 in return and falls, but its object stays until the table settles, so the
  // reference can still be used below.
  match.Gm().AttackFromRemote(attacker.id, match.Place(User, 4, 9).id);
  const Skill heal(Json::Parse(R"({"sk_heal":5,"target":1})"));
  EXPECT_FALSE(heal.CanTargetBot(attacker));
  // Applied past the check, since a heal of 5 would otherwise lift the token above zero again.
  heal.ApplyEffects(Handle(attacker));
  match.Settle();
  EXPECT_EQ(Values(Rival), "");
}

}  // namespace
}  // namespace kv

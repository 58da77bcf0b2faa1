/*
 * Plays moves on a match table, by touch or as they arrive from a rival's device, and checks the
 * health, scores and rows that they leave. Tokens are placed with a given attack and defense, and
 * a row is read back from left to right as text such as "1/5 1/2". Blows, deaths and the closing
 * of gaps take time, so the match has to settle before a row is read. A goalkeeper starts with 10
 * health, and the other side scores when that runs out.
 */
#include <limits>

#include "core/overlays/ui_overlay_manager.h"
#include "match/table_fixture.h"
#include "match_view/hud/number_sprites_helper.h"
#include "platform/ui/image.h"

namespace kv {
namespace {

using Board = TableTest;
using testing::ElementsAre;

constexpr char kTaunt[] = R"({"sk_taunt":1})";

// Rounded, so that positions compare as whole numbers. Neighbours stand 24 apart around the
// middle: two tokens at -12 and 12, three at -24, 0 and 24.
std::vector<float> Places(Side side) {
  std::vector<float> places;
  for (const auto& token : MatchDriver::Row(side))
    places.push_back(std::round(token->Position().x));
  return places;
}

TEST_F(Board, BothFightersDealTheirWholeAttack) {
  // An empty text means that the token died. In the last row 2/6 meets 3/3: the user's keeps 6 - 3
  // = 3 and the rival's 3 - 2 = 1, so both live, as "2/3" and "3/1".
  const struct {
    int attack, defense, theirAttack, theirDefense;
    const char *user, *rival;
  } cases[] = {{3, 2, 2, 3, "", ""},
               {5, 5, 0, 4, "5/5", ""},
               {1, 1, 4, 6, "", "4/5"},
               {2, 6, 3, 3, "2/3", "3/1"}};
  for (const auto& c : cases) {
    match.ClearTable();
    PlayerToken& attacker = match.Place(User, c.attack, c.defense);
    PlayerToken& defender = match.Place(Rival, c.theirAttack, c.theirDefense);
    match.Hold(attacker, match.At(defender));
    // The finger is still down, so no damage has been dealt: the icons foretell who would die. A
    // first character of zero marks the empty text.
    EXPECT_EQ(attacker.deathIcon->IsActive(), *c.user == 0);
    EXPECT_EQ(defender.deathIcon->IsActive(), *c.rival == 0);
    game.Release();
    match.Settle();
    EXPECT_EQ(Values(User), c.user);
    EXPECT_EQ(Values(Rival), c.rival);
    EXPECT_EQ(RivalKeeper().hp, 10);
  }
}

TEST_F(Board, AGoalRestoresTheKeeperAndLosesTheSurplus) {
  match.Attack(match.Place(User, 9, 1), RivalKeeper());
  EXPECT_EQ(RivalKeeper().hp, 1);
  EXPECT_EQ(RivalKeeper().defense->sprite, NumberSpritesHelper::GetRedNumberSprite(1));
  // The keeper has 1 health left and takes 4. It comes back with the full 10 and not 7, so the 3
  // left over are dropped.
  match.Attack(match.Place(User, 4, 1), RivalKeeper());
  EXPECT_EQ(RivalKeeper().hp, 10);
  EXPECT_EQ(match.Gm().userPlayer->score, 1);

  match.Gm().AttackKeeperFromRemote(match.Place(Rival, 10, 1).id);
  EXPECT_EQ(match.Gm().remotePlayer->score, 1);
  EXPECT_EQ(match.Gm().userPlayer->score, 1);
}

// A rival's device may claim any health for its goalkeeper.
TEST_F(Board, AKeeperOfTheLeastHealthConcedesInsteadOfWrappingRound) {
  // One less than the smallest int cannot be represented, and signed overflow is undefined, so the
  // goal must not depend on the result of a plain subtraction.
  RivalKeeper().InitWithData(KeeperData{.id = 4, .defense = std::numeric_limits<int>::min()});
  RivalKeeper().ReceiveDamage(1);
  EXPECT_EQ(match.Gm().userPlayer->score, 1);
}

TEST_F(Board, AKeeperOfHealthFiveKeepsItsOwnRecord) {
  RivalKeeper().InitWithData(KeeperData{.id = 4, .defense = 5});
  EXPECT_EQ(RivalKeeper().hp, 5);
  EXPECT_EQ(RivalKeeper().id, 4);
}

TEST_F(Board, ATaunterShieldsItsRowAndItsGoalUntilItDies) {
  EventRecorder refusals(GameEventManager::CantAttackTaunt);
  PlayerToken& first = match.Place(User, 2, 9);
  PlayerToken& other = match.Place(Rival, 1, 5);
  PlayerToken& taunter = match.Place(Rival, 1, 2, kTaunt);
  match.Settle();
  // Both attacks are refused, with one event each. A refusal does not use up the attack, so the
  // same token can still strike the taunter in this turn.
  match.Attack(first, other);
  match.Attack(first, RivalKeeper());
  EXPECT_EQ(refusals.Count(), 2);
  EXPECT_EQ(Values(Rival), "1/5 1/2");
  EXPECT_EQ(RivalKeeper().hp, 10);

  match.Attack(first, taunter);
  // A fresh token is needed, as the first has now spent its attack. With the taunter dead, its 3
  // damage takes the keeper from 10 to 7.
  match.Attack(match.Place(User, 3, 9), RivalKeeper());
  EXPECT_EQ(RivalKeeper().hp, 7);
}

TEST_F(Board, ATokenAttacksOnceATurnAndNotInItsFirst) {
  EventRecorder dizzy(GameEventManager::CantAttackDizzy);
  EventRecorder spent(GameEventManager::CantAttackAlreadyAttacked);
  // Played from the hand and not placed, because a placed token may attack at once and would not
  // be dizzy.
  match.Play(match.Give(MakePlayerCard(2, 2)));
  PlayerToken& token = *match.Row(User).at(0);
  EXPECT_TRUE(token.zzzObject->IsActive());
  match.Attack(token, RivalKeeper());
  EXPECT_GT(dizzy.Count(), 0);
  EXPECT_EQ(RivalKeeper().hp, 10);

  match.PassTurn();
  // This falls in the rival's turn and must do nothing. The one after the next pass lands, and
  // only a second try in that same turn counts as spent, so the keeper loses 2 in all.
  match.Attack(token, RivalKeeper());
  match.PassTurn();
  match.Attack(token, RivalKeeper());
  EXPECT_EQ(spent.Count(), 0);
  match.Attack(token, RivalKeeper());
  EXPECT_GT(spent.Count(), 0);
  EXPECT_EQ(RivalKeeper().hp, 8);
}

TEST_F(Board, AQuickFingerHitsOnlyWhatItEndsOn) {
  PlayerToken& attacker = match.Place(User, 2, 9);
  PlayerToken& passed = match.Place(Rival, 1, 5);
  match.Hold(attacker, match.At(passed));
  // The finger leaves the first token before it lifts, so that token must keep its health and
  // shrink back to its usual size.
  game.MoveTo(match.At(RivalKeeper()));
  game.Release();
  match.Settle();
  EXPECT_EQ(Values(Rival), "1/5");
  EXPECT_EQ(RivalKeeper().hp, 8);
  EXPECT_FALSE(passed.isBigger);
}

TEST_F(Board, AnOverlayKeepsTouchesFromTheBoardAndTheHand) {
  PlayerToken& attacker = match.Place(User, 2, 9);
  Card& card = match.Give(MakePlayerCard(1, 1));
  UIOverlayManager::CreateErrorOverlay("In the way");
  match.Attack(attacker, RivalKeeper());
  match.Play(card);
  EXPECT_EQ(RivalKeeper().hp, 10);
  EXPECT_EQ(Values(User), "2/9");
}

TEST_F(Board, AMatchLeftWhileChoosingATargetDoesNotLockTheNext) {
  match.Place(Rival, 1, 1);
  // The skill waits for the player to pick a target. That wait is held in static state, which
  // outlives the scene, so leaving the match has to clear it.
  match.Play(match.Give(MakePlayerCard(1, 1, R"({"sk_damage":1,"target":2})")));
  ASSERT_TRUE(BoardManager::tokenSkillToSelect);
  match.Gm().LoadHome();
  game.WaitForScene("Home");
  match.Search();
  EXPECT_FALSE(BoardManager::tokenSkillToSelect);
}

TEST_F(Board, AnAimEndsWithTheTurn) {
  PlayerToken& attacker = match.Place(User, 2, 9);
  match.Hold(attacker, match.At(RivalKeeper()));
  // The turn ends with the finger still down. The later release must not strike, and a new aim in
  // the user's next turn must work as usual.
  match.PassTurn();
  EXPECT_FALSE(BoardManager::tokenIsSelected);
  EXPECT_FALSE(attacker.isBigger);
  EXPECT_FALSE(match.Board().targetHead->IsActive());
  game.Release();
  match.PassTurn();
  EXPECT_EQ(RivalKeeper().hp, 10);
  match.Attack(attacker, RivalKeeper());
  EXPECT_EQ(RivalKeeper().hp, 8);
}

TEST_F(Board, ARowClosesRanksEvenAroundALunge) {
  PlayerToken& doomed = match.Place(User, 1, 1);
  PlayerToken& striker = match.Place(User, 1, 9);
  match.Place(User, 1, 9);
  match.Settle();
  EXPECT_THAT(Places(User), ElementsAre(-24, 0, 24));

  doomed.TakeDamage(1);
  doomed.UpdateInterfaceData();
  // There is no Settle here, so the lunge can overlap the row closing up after the death. The
  // striker must come back to its new place and not to the one it left.
  game.Run(0.3f);
  match.Attack(striker, RivalKeeper());
  EXPECT_THAT(Places(User), ElementsAre(-12, 12));
}

TEST_F(Board, ADeadTokenDiesOnce) {
  RaiseCounter deaths(GameEventManager::PlayerDeath);
  match.Place(Rival, 1, 5);
  // The 4 damage is more than the defense of 1, and the number shown stops at 0 instead of going
  // to -3.
  PlayerToken& token = match.Place(Rival, 1, 1, R"({"sk_damage":4})");
  // Refreshes a token that is already dying; if each refresh counted as a death, there would be
  // two and the row's count would drop too far.
  token.UpdateInterfaceData();
  EXPECT_EQ(token.defenseValue->sprite, NumberSpritesHelper::GetRedNumberSprite(0));
  match.Settle();
  EXPECT_EQ(deaths.Count(), 1);
  EXPECT_EQ(match.Board().rivalCell->numCards, 1);
}

TEST_F(Board, ARivalCardForAFullRowReplacesTheDeadOrIsDropped) {
  // Four tokens fill a row. Their defenses, 1 to 4, serve to tell them apart.
  for (int defense = 1; defense <= 4; ++defense) match.Place(Rival, 0, defense);
  match.Gm().RemotelyPlayCard(MakePlayerCard(5, 5), 4);
  EXPECT_EQ(Values(Rival), "0/1 0/2 0/3 0/4");

  // Kills the 0/2. The next card arrives before anything has settled, so the dead token must not
  // count as filling the row.
  match.Row(Rival).at(1)->TakeDamage(2);
  match.Gm().RemotelyPlayCard(MakePlayerCard(6, 6), 3);
  match.Settle();
  EXPECT_EQ(Values(Rival), "0/1 0/3 0/4 6/6");
  EXPECT_EQ(match.Row(Rival).back()->id, 6);
  EXPECT_THAT(Places(Rival), ElementsAre(-36, -12, 12, 36));
}

TEST_F(Board, RivalMovesWithTheWrongTokensAreDropped) {
  const int own = match.Place(User, 3, 3).id;
  const int theirs = match.Place(Rival, 1, 9).id;
  // The first two moves use the user's own token as the attacker, and the third aims at an id that
  // no token has. All three must leave the table as it was.
  match.Gm().AttackKeeperFromRemote(own);
  match.Gm().AttackFromRemote(own, theirs);
  match.Gm().AttackFromRemote(theirs, 77);
  EXPECT_EQ(OwnKeeper().hp, 10);
  EXPECT_EQ(Values(User), "3/3");
  // A proper move still works after the dropped ones: 3 - 1 leaves 2 and 9 - 3 leaves 6.
  match.Gm().AttackFromRemote(theirs, own);
  EXPECT_EQ(Values(User), "3/2");
  EXPECT_EQ(Values(Rival), "1/6");
}

}  // namespace
}  // namespace kv

/*
 * Drags, taps and holds cards as a finger would and checks when the hand plays, refuses, enlarges
 * or draws them. The drivers and the helpers for placing tokens and reading a row come from
 * TableTest. Several tests change mana or the turn between two gestures, because the hand judges a
 * card when it is let go.
 */
#include <set>

#include "core/cards/collection_manager.h"
#include "match/table_fixture.h"

namespace kv {
namespace {

class Hand : public TableTest {
protected:
  // A set drops repeats, so five ids also mean five different cards.
  static std::set<int> Ids() {
    std::set<int> ids;
    for (const auto& card : MatchDriver::Hand().AllCards()) ids.insert(card->data->id);
    return ids;
  }
};

TEST_F(Hand, ACardIsPlayedOnlyOutsideTheHandWithManaRoomAndTheTurn) {
  Player& user = *match.Gm().userPlayer;
  const CardRef record = MakePlayerCard(1, 1);
  record->mana = 2;
  Card& card = match.Give(record);
  const Vec2 slot = match.At(card);
  // Refused means that the card is still in the hand and has slid back to within half a unit of
  // where it lay.
  const auto expectRefused = [&](const char* reason) {
    EXPECT_EQ(match.Hand().AllCards().size(), 1) << reason;
    EXPECT_LT(glm::distance(match.At(card), slot), 0.5f) << reason;
  };

  // One short of the card's cost of 2. With 3 the same card is playable and leaves 3 - 2 = 1.
  user.currentMana = 1;
  match.Play(card);
  expectRefused("mana");
  user.currentMana = 3;
  game.TapAt(slot);
  match.Settle();
  expectRefused("a tap");
  match.Hold(card, match.OpenPitch());
  // The turn passes while the card is held, so the release falls in the rival's turn. The second
  // pass hands the turn back before the check.
  match.PassTurn();
  game.Release();
  match.PassTurn();
  game.Run(1);
  expectRefused("the turn ended");

  user.currentMana = 3;
  match.Play(card);
  EXPECT_EQ(Values(User), "1/1");
  EXPECT_EQ(user.currentMana, 1);
}

// After the end, the hand no longer sees the finger let go.
TEST_F(Hand, ATargetAimedAtWhenTheMatchEndsGoesBackToItsSize) {
  PlayerToken& target = match.Place(Rival, 1, 5);
  CardMagic& magic = match.GiveMagic(MakeMagicCard(R"({"sk_damage":1,"target":2})"));
  match.Hold(magic, match.At(target));
  game.Run(0.5f);
  // Without this the last check would also pass if the target had never grown.
  ASSERT_TRUE(target.isBigger);
  match.Gm().Surrender();
  game.Release();
  game.Run(1);
  EXPECT_FALSE(target.isBigger);
  EXPECT_FALSE(match.Hand().secondTokenSelected);
}

TEST_F(Hand, AFullRowTakesNoCard) {
  for (int i = 0; i < 4; ++i) match.Place(User, 1, 1);
  match.Play(match.Give(MakePlayerCard(2, 2)));
  EXPECT_EQ(Values(User), "1/1 1/1 1/1 1/1");
  EXPECT_FALSE(match.Hand().CanPlayCard());
}

TEST_F(Hand, ACardHeldStillIsEnlargedUntilTheFingerLeaves) {
  Card& card = match.Give(MakePlayerCard(1, 1, R"({"sk_taunt":1})"));
  // Enlarging a card has to work in the rival's turn too.
  match.PassTurn();
  game.ResizeWindow({2400, 1080});
  game.Frames(2);
  game.Press(match.At(card));
  // After 0.1 seconds the press is too short, by 0.3 the enlarged card and its skill text are
  // there. Leaving the card ends this for the whole press: coming back doesn't bring them up
  // again.
  game.Run(0.1f);
  EXPECT_FALSE(card.card);
  game.Run(0.2f);
  EXPECT_TRUE(card.card && card.skillPopUp);
  game.MoveTo(match.OpenPitch());
  game.MoveTo(match.At(card));
  game.Run(0.5f);
  EXPECT_FALSE(card.card || card.skillPopUp);
}

TEST_F(Hand, ARefillAvoidsTheHandTheRowAndTheMagicJustPlayed) {
  const CardList players = CollectionManager::instance->GetLinedUpPlayerCards();
  const CardList magics = CollectionManager::instance->GetLinedUpMagicCards();
  for (int i = 0; i < 4; ++i) {
    // Topped up for each card, so that cost never stops the row from filling.
    match.Gm().userPlayer->currentMana = 5;
    match.Play(match.Give(players[i]));
  }
  match.Give(players[4]);
  // Marks two magics as just played. They are barred from this refill, after which the list is
  // empty again.
  match.Hand().ResetMagicsWithException({magics[0]->id, magics[1]->id});
  match.PassTurn();
  game.Run(4);

  const std::set<int> ids = Ids();
  EXPECT_EQ(ids.size(), 5);
  for (const CardRef& absent :
       {players[0], players[1], players[2], players[3], magics[0], magics[1]}) {
    EXPECT_FALSE(ids.contains(absent->id));
  }
  EXPECT_TRUE(match.Hand().magicsUsed.empty());
}

TEST_F(Hand, NothingIsDrawnWhenNoCardIsEligible) {
  CardMap& lineup = CollectionManager::instance->lineupCards;
  // Taken before the lineup is cleared, since it goes back in as the sole card.
  const CardRef only = lineup.Values().front();
  lineup.Clear();
  lineup.Add(only->id, only);
  match.Gm().userPlayer->StartCardPool();
  // With these magics used up, the one player card is all that a draw may give.
  for (const CardRef& magic : match.Hand().magicsTypes) match.Hand().RegisterUsedMagic(magic->id);
  match.Hand().DrawCard();
  EXPECT_EQ(Ids(), std::set{only->id});
}

}  // namespace
}  // namespace kv

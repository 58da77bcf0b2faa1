/*
 * Exchanges real messages with a second client and checks what the game sends for the user's moves
 * and what it accepts from the rival. Incoming plays count only in the rival's turn and with the
 * rival's own tokens, and messages are worked off in the order of arrival. DescribeBoard turns the
 * table into text, so a test can tell whether a message changed anything. Hear returns what the
 * rival's client has received since it was last asked, which is why some tests call it just to
 * empty it.
 */
#include "core/cards/collection_manager.h"
#include "match/online/online_fixture.h"
#include "match/replay/game_recorder.h"
#include "match_view/chat/rival_chat.h"
#include "platform/base/time.h"
#include "platform/ui/label.h"
#include "support/replay_steps.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MatchMessages = OnlineFixture;

constexpr int kKeeperShot = 104;  // In the starting lineup: 4 damage to the other goalkeeper.

// The position is required: the same card without it is refused.
EventValues PlayerCard(int id) {
  return {{EventKey::kSubject, id}, {EventKey::kTablePosition, 0}};
}

TEST_F(MatchMessages, TheUsersMovesGoOutAndTheRivalsEndOfTurnIsNotEchoed) {
  KickOff(Side::User);
  match.ClearTable();
  PlayerToken& defender = match.Place(Side::Rival, 1, 9);
  // Haste lets the token attack in the turn it is played, and the double strike allows both
  // attacks below.
  match.Play(match.Give(MakePlayerCard(2, 3, R"({"sk_haste":1,"sk_doublestrike":1,"target":0})")));
  PlayerToken& attacker = *match.Row(Side::User).at(0);
  match.Attack(attacker, defender);
  match.Attack(attacker, *Gm().remoteKeeper);
  match.Cast(match.GiveMagic(MakeMagicCard(R"({"sk_damage":1,"target":2})")), defender);
  match.Play(match.GiveMagic(MakeMagicCard(R"({"sk_damage":1,"target":5})")));
  Net().SendChatMessage(7);
  match.EndTurn();
  EXPECT_THAT(rival->Hear(),
              ElementsAre("event 9 {1:10 7:2}", testing::StartsWith("event 1 {1:10 2:2 3:3 4:1 5:"),
                          "event 5 {1:2 2:1}", "event 7 {1:2}", "event 8 {1:116 7:1}",
                          "event 8 {1:116}", "event 100 {1:7}", "event 6"));
  // The skill must enter the recording once, not again when it is sent.
  EXPECT_THAT(GameRecorder::instance->eventList, testing::Contains("1,9,10,2").Times(1));

  RivalSends(MatchEvent::EvEndTurn);
  EXPECT_TRUE(Gm().IsUserTurn());
  EXPECT_THAT(rival->Hear(), IsEmpty());
}

TEST_F(MatchMessages, PlaysCountOnlyInTheRivalsTurnAndFromTheRivalsSide) {
  KickOff(Side::User);
  // Nine health keeps both tokens on the table through the attacks, so their ids stay valid.
  const int own = match.Place(Side::User, 2, 9).id;
  const int theirs = match.Place(Side::Rival, 2, 9).id;
  const std::vector<std::pair<std::uint8_t, EventValues>> plays{
      {MatchEvent::EvCard, PlayerCard(1)},
      {MatchEvent::EvAttack, AttackValues(theirs, own)},
      {MatchEvent::EvAttackKeeper, SubjectValues(theirs)},
      {MatchEvent::EvMagicCard, SubjectValues(kKeeperShot)},
      {MatchEvent::EvSkill, AimedValues(7, own)}};
  // Lets a second pass before comparing, so that effects which land late are seen too.
  const auto changesTheBoard = [&](std::uint8_t code, const EventPayload& payload) {
    const std::string before = DescribeBoard();
    RivalSends(code, payload);
    game.Run(1);
    return DescribeBoard() != before;
  };

  // It is the user's turn, so each play must be ignored; the same list succeeds further down. The
  // plus makes the code print as a number instead of a character.
  for (const auto& [code, values] : plays) EXPECT_FALSE(changesTheBoard(code, values)) << +code;
  RivalSends(MatchEvent::EvEndTurn);
  EXPECT_EQ(Gm().turnNumber, 0);

  match.EndTurn();
  // From here it is the rival's turn, and the values are at fault instead: an attacker that is the
  // user's, a victim on the rival's own side, a card that isn't accepted and a card without a
  // position.
  EXPECT_FALSE(changesTheBoard(MatchEvent::EvAttack, AttackValues(own, theirs)));
  EXPECT_FALSE(changesTheBoard(MatchEvent::EvAttack, AttackValues(theirs, theirs)));
  EXPECT_FALSE(changesTheBoard(MatchEvent::EvAttackKeeper, SubjectValues(own)));
  EXPECT_FALSE(changesTheBoard(MatchEvent::EvCard, PlayerCard(48)));
  EXPECT_FALSE(changesTheBoard(MatchEvent::EvCard, SubjectValues(1)));
  for (const auto& [code, values] : plays) {
    // The empty message goes first, so that its refusal is checked on the same board on which the
    // complete one then works.
    EXPECT_FALSE(changesTheBoard(code, std::nullopt)) << +code;
    EXPECT_TRUE(changesTheBoard(code, values)) << +code;
  }
}

TEST_F(MatchMessages, ATurnThatArrivesAllAtOnceKeepsItsOrder) {
  constexpr int kCoach = 12;    // Gives a team-mate 2 attack.
  constexpr int kCaptain = 35;  // Gives all team-mates 1, so its skill precedes its card.
  KickOff(Side::Rival);
  CollectionManager& store = *CollectionManager::instance;
  // The rival's cards are looked up in this lineup, so both must be in it before they are played.
  for (const int id : {kCoach, kCaptain}) store.rivalLineupCards.Set(id, store.GetPlayerById(id));
  const int striker = match.Place(Side::Rival, 1, 9).id;

  // While the engine is paused the messages pile up, and the game gets them all at once when it
  // resumes.
  game.GetEngine().SetPaused(true);
  RivalSends(MatchEvent::EvCard, PlayerCard(kCoach));
  RivalSends(MatchEvent::EvSkill, AimedValues(kCoach, striker));
  RivalSends(MatchEvent::EvSkill, SubjectValues(kCaptain));
  RivalSends(MatchEvent::EvCard, PlayerCard(kCaptain));
  RivalSends(MatchEvent::EvAttackKeeper, SubjectValues(striker));
  RivalSends(MatchEvent::EvEndTurn);
  game.GetEngine().SetPaused(false);
  match.Settle();

  // The striker's own attack of 1, 2 from the coach and 1 from the captain. The keeper loses 4
  // only if both skills are applied before the attack.
  EXPECT_EQ(Gm().userKeeper->maxHp - Gm().userKeeper->hp, 1 + 2 + 1);
  EXPECT_EQ(match.Board().GetTokenById(striker)->data->attack, 1 + 2 + 1);
  // The captain's skill arrived before its card, so the captain was not yet on the table and keeps
  // its plain attack.
  EXPECT_EQ(match.Board().lastPlayedToken->data->attack, store.GetPlayerById(kCaptain)->attack);
  EXPECT_TRUE(Gm().IsUserTurn());
}

TEST_F(MatchMessages, NothingThatARivalPublishesOrSendsBreaksTheMatch) {
  constexpr int kLeast = std::numeric_limits<int>::min();
  constexpr int kMost = std::numeric_limits<int>::max();
  // Values of the wrong type or size, published before the match because pairing reads them.
  rival->client.SetProperties({{"keeperId", kMost},
                               {"keeperDefense", kLeast},
                               {"league", "first"},
                               {"name", 7},
                               {"fbId", "../me?x="}});
  KickOff(Side::Rival);
  match.Place(Side::User, 1, 50);

  // Codes that appear twice come up more often. The end of turn, 6, is left out, as it would put
  // the remaining messages into the user's turn, where plays are ignored anyway.
  const std::vector<int> codes{0, 1, 1, 2, 3, 4, 5, 5, 7, 8, 8, 9, 9, 10, 11, 100, 103, 255};
  const std::vector<int> numbers{kLeast, -1, 0, 1, 2, 3, 4, 5, 6, 7, 9, 101, 102, 104, kMost};
  for (int i = 0; i < 600; ++i) {
    EventValues values;
    for (const std::uint8_t key : {1, 2, 5, 7}) {
      // Each value is missing one time in five, so about 0.8^4 = 41% of the messages carry all
      // four.
      if (Random::Value() < 0.8f) values[key] = Random::Pick(numbers);
    }
    RivalSends(static_cast<std::uint8_t>(Random::Pick(codes)), values);
  }
  RivalSends(MatchEvent::EvEndTurn);
  match.Settle();
  match.PlayRandomTurn();
  // One turn each since the start at 0: the match still runs normally after all that.
  EXPECT_EQ(Gm().turnNumber, 2);
}

TEST_F(MatchMessages, TheRivalsMessagesBesidePlaysCountInEitherTurn) {
  KickOff(Side::User);
  const std::string board = DescribeBoard();
  const float before = Time::Now();
  RivalSends(MatchEvent::EvHandShake);
  const float shaken = Net().timeHandShakeStarted;
  // May be equal, since the clock need not have moved yet. A second later the next handshake must
  // give a greater time.
  EXPECT_GE(shaken, before);
  game.Run(1);
  RivalSends(MatchEvent::EvHandShakePrivateMatch);
  EXPECT_GT(Net().timeHandShakeStarted, shaken);
  RivalSends(MatchEvent::EvFlipCoin, SubjectValues(-1));

  RivalSends(MatchEvent::EvChatMessage, SubjectValues(Chat::thanks));
  EXPECT_TRUE(RivalChat::instance->chatReply->IsActive());
  EXPECT_EQ(RivalChat::instance->replyText->text, Chat::GetLongText("thanks"));
  EXPECT_EQ(DescribeBoard(), board);
  EXPECT_TRUE(Gm().IsUserTurn());

  // The rival says that this user has gone: the computer takes the rival's place.
  RivalSends(MatchEvent::EvRivalAFK);
  EXPECT_TRUE(Gm().receivedAfkSignal);
  EXPECT_TRUE(Gm().isBotGame);
}

TEST_F(MatchMessages, AMulliganThatTheRivalEndedEarlyIsRemembered) {
  Pair(Side::User);
  // Arrives before the user is done. If it were forgotten, KeepHand would be followed by endless
  // waiting or a take-over.
  RivalSends(MatchEvent::EvMulliganEnd);
  match.KeepHand();
  EXPECT_TRUE(Gm().IsGameInProgress());
  EXPECT_FALSE(Gm().isBotGame);
}

TEST_F(MatchMessages, ARivalWhoWasReplacedHasNoMoreSay) {
  KickOff(Side::Rival);
  game.RunUntil(
      "the computer takes over", [] { return Gm().isBotGame; }, 60);
  // The rival is told once that it was replaced, and from then on nothing more is sent to it.
  EXPECT_THAT(rival->Hear(), ElementsAre("event 102"));

  // Moves on to the computer's turn, the one in which a play by the rival could still slip
  // through.
  match.EndTurn();
  RivalSends(MatchEvent::EvMagicCard, SubjectValues(kKeeperShot));
  RivalSends(MatchEvent::EvSurrender);
  EXPECT_EQ(Gm().userKeeper->hp, Gm().userKeeper->maxHp);
  EXPECT_THAT(rival->Hear(), IsEmpty());
  rival->client.LeaveRoom();
  game.Frames(2);
  EXPECT_TRUE(Gm().IsGameInProgress());
  // The rival had turn 0, the user turn 1, and the computer is on turn 2. The real rival's leaving
  // must not disturb it.
  EXPECT_EQ(Gm().turnNumber, 2);
}

TEST_F(MatchMessages, OutsideAMatchNothingIsSentOrTaken) {
  Net().CreatePrivateRoom("PrivateRoomerino_1");
  game.Run(1);
  rival->client.JoinRoom("PrivateRoomerino_1");
  // Empties the log, so that what is heard later comes after this point.
  rival->Hear();
  RivalSends(MatchEvent::EvRivalAFK);
  ASSERT_FALSE(Net().gm);
  Net().SendChatMessage(7);
  EXPECT_THAT(rival->Hear(), testing::Not(testing::Contains(testing::StartsWith("event"))));
  game.WaitForScene("Game");
  match.WaitForMulligan();
  // The signal came before there was a match and must not be kept for it.
  EXPECT_FALSE(Gm().isBotGame);
}

TEST_F(MatchMessages, ASurrenderWinsTheMatch) {
  KickOff(Side::User);
  RivalSends(MatchEvent::EvSurrender);
  game.Run(1);
  // Stars above the starting number mean that the win was stored and rewarded.
  EXPECT_GT(game.GetBackend().BalancesOf(User::id).stars, kStars);
}

TEST_F(MatchMessages, AUserWhoseLineIsCutPlaysOnAgainstTheComputer) {
  KickOff(Side::Rival);
  game.Relay().Cut(game.Link());
  // Three frames are enough for the computer to step in, for the turn to go to the user and for
  // the line to be taken up again.
  game.Frames(3);
  EXPECT_TRUE(Gm().isBotGame);
  EXPECT_TRUE(Gm().IsUserTurn());
  EXPECT_TRUE(PhotonManager::IsStatusOK());
}

}  // namespace
}  // namespace kv

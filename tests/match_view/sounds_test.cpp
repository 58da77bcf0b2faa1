/*
 * Raises game events and checks which clips are heard, when, and what the effects switch silences.
 * Take returns the clips heard since the last call under the given folder and forgets them, so
 * most checks first call it to discard older sounds. Names come back relative to that folder: the
 * same clip is "ambience" under "Match" and "Match/ambience" under the empty path.
 */
#include <functional>

#include "match_view/chat/rival_chat.h"
#include "match_view/stage/game_sound_manager.h"
#include "match_view/view_test.h"
#include "platform/audio/sound_source.h"

namespace kv {

namespace {

using MatchSounds = ViewTest;

TEST_F(MatchSounds, AShotSoundsAsHardAsItsPrintedAttack) {
  match.SetUpTable();
  Gm().remoteKeeper->maxHp = 5;
  GameEventManager::GameStartEvent(GameManager::kUserTurn);
  PlayerToken& token = match.Place(Side::User, 9, 1);
  match.Settle();
  // The cue grows with the attack in steps: 0 and 1 share the first, 2 has its own, and both 3 and
  // 9 give "attack4".
  for (const auto& [attack, cue] :
       {std::pair{0, "attack"}, {1, "attack"}, {2, "attack2"}, {3, "attack4"}, {9, "attack4"}}) {
    sounds.Take("Match");
    // Written to actualData, which is where the cue's strength comes from, so one token can stand
    // for all five attacks.
    token.actualData->attack = attack;
    GameEventManager::AttackPlayerEvent(token, token);
    EXPECT_EQ(sounds.Take("Match"), Clips{cue}) << attack;
  }

  GameEventManager::AttackKeeperEvent(token, *Gm().remoteKeeper);
  // The shooter vanishes before its shot is due. With an attack of 9 the cue would be "attack4",
  // and it must not sound once the token is gone.
  token.GetObject().Destroy();
  game.Run(1);
  EXPECT_EQ(std::ranges::count(sounds.Take("Match"), "attack4"), 0);
}

TEST_F(MatchSounds, TheFirstBoostHealOrDamageOfASkillChoosesItsCue) {
  match.SetUpTable();
  const auto cueOf = [this](std::string_view json, bool reversed = false) {
    Skill skill(Json::Parse(json));
    if (reversed) std::ranges::reverse(skill.effectList);
    sounds.Take("Match");
    GameEventManager::PlayerSkillPlayedEvent(skill);
    return sounds.Take("Match");
  };
  // Taunt has no say in the cue, so the attack boost after it decides, ahead of the damage. Below,
  // damage before heal gives "kickwhoosh", but in reverse order the heal decides and is silent.
  EXPECT_EQ(cueOf(R"({"sk_taunt":1,"sk_attack":1,"sk_damage":1})"), Clips{"boost"});
  EXPECT_EQ(cueOf(R"({"sk_damage":1,"sk_heal":1})"), Clips{"kickwhoosh"});
  EXPECT_EQ(cueOf(R"({"sk_damage":1,"sk_heal":1})", true), Clips{});
  EXPECT_EQ(cueOf(R"({"sk_freeze":1})"), Clips{});
}

TEST_F(MatchSounds, EachEventHasItsCueAtItsMomentAndNoneWithEffectsOff) {
  match.SetUpTable();
  PlayerToken& token = match.Place(Side::User, 1, 1);
  Card& card = match.Give(MakePlayerCard(1, 1));
  struct Case {
    const char* event;
    std::function<void()> raise;
    // Clips heard before any time passes. Those in the next field must come within the following
    // quarter of a second, and neither list may hold a clip that belongs to the other.
    Clips atOnce;
    Clips later = {};
  };
  const std::vector<Case> cases{
      {"TokenSpawned",
       [&] { GameEventManager::SpawnTokenEvent(token, token.GetObject().Position()); },
       {},
       {"playerfall"}},
      {"PopUpBigCard", [&] { GameEventManager::PopUpBigCardEvent(card); }, {"pickcard"}},
      {"MulliganCardSelected", GameEventManager::MulliganCardSelectedEvent, {"cardTap"}},
      {"MulliganCardSwap", GameEventManager::MulliganCardSwapEvent, {"cardSwap"}},
      {"CanEndTurn", GameEventManager::CanEndTurnEvent, {"ready"}},
      {"HurryUp", GameEventManager::HurryUpEvent, {"hurryUp"}},
      {"TurnTimeout", GameEventManager::TurnTimeoutEvent, {"abucheos"}},
      {"own Goal", [] { GameEventManager::GoalEvent(*Gm().userPlayer); }, {"goal"}},
      {"rival's Goal", [] { GameEventManager::GoalEvent(*Gm().remotePlayer); }, {"goal"}},
      {"HalfEnd", GameEventManager::HalfEndEvent, {"halfend"}},
      {"GameWin", [] { GameEventManager::GameWin.Raise(1, 0, 30); }, {"gamewin"}},
      {"GameLost", [] { GameEventManager::GameLost.Raise(0, 1, -10); }, {"gamelost"}},
      {"GameDraw", [] { GameEventManager::GameDraw.Raise(0, 0, 0); }, {}},
  };
  // The same cases run under both settings, and with effects off each of them must stay silent at
  // both moments.
  for (const bool effects : {true, false}) {
    Config::SetEffectsState(effects);
    for (const Case& c : cases) {
      SCOPED_TRACE(fmt::format("{}, effects {}", c.event, effects));
      sounds.Take("");
      c.raise();
      EXPECT_EQ(sounds.Take("Match"), effects ? c.atOnce : Clips{});
      game.Run(0.25f);
      EXPECT_EQ(sounds.Take("Match"), effects ? c.later : Clips{});
    }
  }
}

TEST_F(MatchSounds, WithEffectsOffOnlyTheCrowdIsHeard) {
  game.ArriveHome();
  // Switched off before the search, so that the sounds of entering the match are covered as well.
  Config::SetEffectsState(false);
  match.Search();
  sounds.Take("");
  match.WaitForMulligan();
  match.KeepHand();
  match.WaitForUserTurn();
  GameEventManager::TurnTimeoutEvent();
  Find<RivalChat>()->ShowReplyRival(Chat::cry);
  game.Run(1);
  EXPECT_EQ(sounds.Take(""), Clips{"Match/ambience"});
  EXPECT_EQ(Find<GameSoundManager>()->ambience->Volume(), 0.25f);
}

TEST_F(MatchSounds, TheCrowdFadesInForEachHalfAndLeavesAtTheFinalWhistle) {
  StartMatch(1, true);
  GameSoundManager& manager = *Find<GameSoundManager>();
  EXPECT_TRUE(sounds.IsLooping("Match/ambience"));
  EXPECT_EQ(manager.ambience->Volume(), 0.25f);
  // Moved away from its usual 0.25 so that the fade of the second half can be seen: still above
  // that after one second, and exactly there 0.3 seconds later.
  manager.ambience->SetVolume(0.5f);
  while (!Gm().IsHalfTime()) Pass();
  sounds.Take("");
  match.WaitForMulligan();
  EXPECT_EQ(sounds.Take("Match"), Clips{"ambience"});
  game.Run(1);
  EXPECT_GT(manager.ambience->Volume(), 0.25f);
  game.Run(0.3f);
  EXPECT_EQ(manager.ambience->Volume(), 0.25f);

  match.KeepHand();
  while (!Gm().gameEnded) Pass();
  EXPECT_FALSE(sounds.IsLooping("Match/ambience"));
}

}  // namespace

}  // namespace kv

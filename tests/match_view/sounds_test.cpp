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
  for (const auto& [attack, cue] :
       {std::pair{0, "attack"}, {1, "attack"}, {2, "attack2"}, {3, "attack4"}, {9, "attack4"}}) {
    sounds.Take("Match");
    token.actualData->attack = attack;
    GameEventManager::AttackPlayerEvent(token, token);
    EXPECT_EQ(sounds.Take("Match"), Clips{cue}) << attack;
  }

  GameEventManager::AttackKeeperEvent(token, *Gm().remoteKeeper);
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
  EXPECT_EQ(cueOf(R"({"sk_taunt":1,"sk_attack":1,"sk_damage":1})"), Clips{"boost"});
  EXPECT_EQ(cueOf(R"({"sk_damage":1,"sk_heal":1})"), Clips{"kickwhoosh"});
  EXPECT_EQ(cueOf(R"({"sk_damage":1,"sk_heal":1})", true), Clips{});
  EXPECT_EQ(cueOf(R"({"sk_freeze":1})"), Clips{});
}

TEST_F(MatchSounds, WithEffectsOffOnlyTheCrowdIsHeard) {
  game.ArriveHome();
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

}  // namespace

}  // namespace kv

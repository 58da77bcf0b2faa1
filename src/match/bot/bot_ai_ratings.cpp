// How the computer opponent rates cards, targets and attacks.
#include "match/board/board_manager.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/bot/bot_ai.h"
#include "match/game_manager.h"
#include "match/hand/card_magic.h"
#include "match/hand/hand_manager.h"
#include "match/remote_player.h"
#include "platform/base/log.h"

namespace kv {
namespace {

// The first of the options rated highest, if any is rated above the starting value.
template <typename Option>
struct Best {
  float rating = 0;
  Option option{};

  void Consider(const Option& other, float otherRating) {
    // Ties keep the earlier option, so the order in which callers offer options matters.
    if (otherRating <= rating) return;
    rating = otherRating;
    option = other;
  }
};

template <typename Test>
Best<Handle<PlayerToken>> BestTarget(const BoardManager& board, const Skill& skill,
                                     Test isAllowed) {
  Best<Handle<PlayerToken>> best;
  for (const auto& token : board.AllTokens()) {
    // Tokens of both sides are looked at, and isAllowed decides which side counts. If none rates
    // above zero, the result has a null option and a rating of zero.
    if (isAllowed(token) && skill.CanApplyAnyEffect(token)) {
      best.Consider(token, static_cast<float>(skill.RateTarget(token)));
    }
  }
  return best;
}

// Lets a skill count for what it is worth without a target: a best target of 3 against 1 unaimed
// gives 3, and no target at all gives 1.
float OrUnaimed(float rating, const Skill& skill) {
  return std::max(rating, static_cast<float>(skill.RateTarget(nullptr)));
}

}  // namespace

CardRef BotAI::ChoosePlay() {
  Best<CardRef> best;
  for (const CardRef& card : GetCardsInHand()) best.Consider(card, RateCardPlay(card));
  // Passes false because every card in the hand is rated here, and each would overwrite the target
  // of the one before. Coming second, a magic card loses a tie to a player card.
  for (const CardRef& card : magicCardsinHand) best.Consider(card, RateMagicCardPlay(card, false));
  return best.option && best.option->isPlayer ? best.option->CopyForPlay() : best.option;
}

float BotAI::RateCardPlay(const CardRef& c) const {
  // Zero doubles as "cannot be played", because Best takes only ratings above its starting value.
  if (c->mana > mana || !bm->IsCanBotPlayPlayer() || IsPlayerOnField(c->id)) return 0;
  // A free card gets no defense share, which avoids dividing by zero. The division is between
  // integers: attack 3, defense 5 and mana 2 rate 3 + 2 = 5.
  const int defensePerMana = c->mana == 0 ? 0 : c->defense / c->mana;
  auto rating = static_cast<float>(c->attack + defensePerMana);
  if (const auto& skill = c->skill) {
    const auto best =
        BestTarget(*bm, *skill, [&](auto token) { return skill->CanTargetBot(token); });
    rating += OrUnaimed(best.rating, *skill);
  }
  if (debug) LogInfo("Card rate: {}", rating);
  return rating;
}

float BotAI::RateMagicCardPlay(const CardRef& c, bool setTarget) {
  if (debug) LogInfo("magic: {}", c->name);
  if (c->mana > mana) return 0;
  // It is only asked about its rules, which it answers until the frame ends.
  CardMagic& card = hm->CreateMagicFromData(c, *gm->remotePlayer);
  card.Discard();
  if (!card.CanBePlayed(*gm->remotePlayer)) return 0;
  const auto best =
      BestTarget(*bm, *c->skill, [&](auto token) { return card.CanTargetBot(*token); });
  const float rating = OrUnaimed(best.rating, *c->skill);
  if (debug) {
    LogInfo("Magic rate: {} # card: {} # target: {}", rating, c->name,
            best.option ? best.option->data->name : "NONE");
  }
  // Stays null when no token qualifies, and PlayMagicCard then sends -1.
  if (setTarget) targetForMagic = best.option;
  return rating;
}

Handle<PlayerToken> BotAI::GetBestTargetForSkill(const Skill& s) const {
  // Null sends PlaySkill on to its branch for a whole side.
  if (s.TargetsWholeSide()) return nullptr;
  if (s.target == TargetType::Self) return bm->lastPlayedToken;
  const auto isAllowed = [&](auto token) {
    // The token just played is the source of the skill, so it is left out unless the skill targets
    // itself.
    return token != bm->lastPlayedToken && s.CanTargetBot(token);
  };
  return BestTarget(*bm, s, isAllowed).option;
}

bool BotAI::DoAttackMovement() {
  struct Move {
    Handle<PlayerToken> attacker;
    Handle<PlayerToken> defender;  // None for the goalkeeper.
  };
  // Starting below zero admits even trades and slightly bad ones. An attack of 3 that fails to
  // kill a defender with attack 3 is worth 0 and may be made; an attack of 2 there is worth -1 and
  // is refused.
  Best<Move> best{.rating = -1};
  for (const auto& attacker : bm->rivalCell->PresentTokens()) {
    if (!attacker->CanAttack() || !attacker->IsAlive()) continue;
    for (const auto& defender : bm->userCell->PresentTokens()) {
      if (!bm->CanBeAttackedByBot(*defender)) continue;
      best.Consider({attacker, defender}, GetAttackValue(*attacker, *defender));
    }
    // Offered after the defenders, so on equal value the same attacker prefers a defender to the
    // goalkeeper.
    if (bm->CanAttackKeeperBot()) best.Consider({attacker}, GetKeeperAttackValue(*attacker));
  }
  const auto& [attacker, defender] = best.option;
  // No attacker means no move beat the starting value; returning false ends the loop in Attack.
  if (!attacker) return false;
  if (defender) {
    gm->AttackFromRemote(attacker->id, defender->id);
  } else {
    gm->AttackKeeperFromRemote(attacker->id);
  }
  return true;
}

// Likes removing strong attackers, and dislikes losing its own token or wasting attack.
float BotAI::GetAttackValue(const PlayerToken& attacker, const PlayerToken& defender) const {
  constexpr float kKillBonus = 0.3f;
  constexpr float kLossWeight = 0.5f;
  constexpr float kWasteWeight = 0.5f;
  constexpr float kTauntBonus = 2;
  const auto attack = static_cast<float>(attacker.data->attack);
  const auto defense = static_cast<float>(attacker.data->defense);
  const auto theirAttack = static_cast<float>(defender.data->attack);
  const auto theirDefense = static_cast<float>(defender.data->defense);

  const bool kills = attack >= theirDefense;
  // A 4/3 token, attack before defense, that kills a 2/2 one starts at 0.3 * 2 + 2 = 2.6. It
  // survives with 2 attack to spare, so the waste below halves that to 1.3.
  float value = kills ? kKillBonus * theirAttack + theirAttack : attack - theirAttack;
  // Losing the attacker costs half its attack and defense together: a 4/3 token killing a 3/2 one
  // gets 3.9 - 3.5 = 0.4. The waste division is then skipped.
  if (theirAttack >= defense) {
    value -= kLossWeight * (attack + defense);
  } else if (kills) {
    value /= kWasteWeight * (attack - theirDefense) + 1;
  }
  // Added last, so the waste division does not shrink the bonus.
  return defender.IsTaunt() ? value + kTauntBonus : value;
}

// Likes a goal above all, and best with the least attack to spare.
float BotAI::GetKeeperAttackValue(const PlayerToken& attacker) const {
  constexpr float kGoalValue = 10;
  constexpr float kExactGoalBonus = 5;
  constexpr float kShotDiscount = 1.2f;
  constexpr float kLastTurnUrge = 5.5f;
  const auto attack = static_cast<float>(attacker.data->attack);
  const auto health = static_cast<float>(gm->userKeeper->GetHealth());
  // Against a health of 5, an attack of 5 gives 5 / 1 + 10 = 15 and an attack of 9 gives 5 / 5 +
  // 10 = 11, so a stronger token is better kept for something else.
  if (attack >= health) return kExactGoalBonus / (attack - health + 1) + kGoalValue;
  // A shot of 4 that does not score is worth about 3.3 normally and 22 when no turns are left.
  return gm->remoteTurnsLeft == 0 ? attack * kLastTurnUrge : attack / kShotDiscount;
}

}  // namespace kv

// What a card does when it is played: an ordered list of effects under one target rule.
#pragma once

#include <memory>
#include <vector>

#include "core/cards/card_ref.h"
#include "core/cards/state_effect_base.h"
#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/data/json.h"

namespace kv {

class BoardManager;
class GameManager;

// Friendly and Enemy are as the side that plays the skill sees them. Read without a range check.
enum class TargetType {
  Self = 0,
  Friendly = 1,
  Enemy = 2,
  NoTarget = 3,
  FriendlyKeeper = 4,
  EnemyKeeper = 5,
  AllFriendly = 6,
  AllEnemy = 7,
};

class Skill {
public:
  // Reads a card's "skills" object. Never fails: what is not a positive integer adds no effect.
  explicit Skill(Json skills);

  void SetHolder(const CardRef& card) { skillHolder = card; }

  Color GetSkillColor() const;
  bool NeedsChosenToken() const;
  bool TargetsKeeper() const;
  bool TargetsWholeSide() const;
  // Raises SkillPlayed in its colour.
  void AnnounceThrow(Vec3 from, Vec3 to) const;

  // In all of these the token or goalkeeper may be absent, and `remote` means played for the rival.
  bool AimsAtSideOf(const PlayerToken& token, bool remote) const;
  bool CanApplyAnyEffect(Handle<PlayerToken> token) const;
  bool CanApplyAnyEffect(Handle<Keeper> keeper) const;
  bool CanTarget(Handle<PlayerToken> token) const { return CanTargetFor(token, false); }
  bool CanTargetBot(Handle<PlayerToken> token) const { return CanTargetFor(token, true); }
  // Whose goalkeeper it is plays no part.
  bool CanTarget(Handle<Keeper> keep) const;
  Handle<Keeper> GetTargetKeeper(const GameManager& gm, bool remote) const;
  std::vector<Handle<PlayerToken>> GetMultipleTargets(const BoardManager& bm, bool remote) const;
  std::vector<Handle<PlayerToken>> GetMultipleTargetsRemote(const BoardManager& bm) const;
  int RateTarget(Handle<PlayerToken> token) const;

  // Every effect is applied, whether or not it could target this one alone.
  void ApplyEffects(Handle<PlayerToken> token) const;
  void ApplyEffects(Handle<Keeper> keeper) const;
  // To each token but `selfToken`. With `remote` the match log records each as the rival's play.
  void ApplyEffects(std::vector<Handle<PlayerToken>> targets, Handle<PlayerToken> selfToken,
                    bool remote) const;
  // Resolves a skill whose target needs no choice.
  void ApplyEffects(const GameManager& gm, const BoardManager& bm, Handle<PlayerToken> selfToken,
                    bool remote) const;

  Json data;
  std::vector<std::shared_ptr<StateEffectBase>> effectList;
  TargetType target;
  std::weak_ptr<CardData> skillHolder;  // The card owns its skill.

private:
  void BuildEffectList();
  bool CanTargetFor(Handle<PlayerToken> token, bool remote) const;
  void ApplyToSelf(PlayerToken& token, bool remote) const;
  void ApplyToKeeper(Keeper& keeper, Handle<PlayerToken> selfToken, bool remote) const;

  template <typename Effect>
  void AddEffect(std::string_view key);
};

}  // namespace kv

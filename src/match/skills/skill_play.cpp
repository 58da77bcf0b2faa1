// What a skill can be aimed at, and applying it.
#include "core/events/game_event_manager.h"
#include "match/board/board_manager.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match/replay/game_recorder.h"
#include "match/skills/skill.h"

namespace kv {
namespace {

template <typename Target>
bool AnyEffectFits(const Skill& skill, Handle<Target> target) {
  // Dereferences the target unchecked, so it may run only after the null test in the return below.
  // An empty effect list fits nothing.
  const auto fits = [&](const auto& effect) { return effect->CanTarget(*target); };
  return target && std::ranges::any_of(skill.effectList, fits);
}

template <typename Target>
void ApplyAll(const Skill& skill, Handle<Target> target) {
  if (!target) return;
  for (const auto& effect : skill.effectList) {
    // Each effect is applied before its event goes out, so listeners find the target already
    // changed. The interface data is refreshed once, after the whole list.
    effect->ApplyEffect(*target);
    GameEventManager::CardSkillTriggeredEvent(*effect, target->Position());
  }
  target->UpdateInterfaceData();
}

}  // namespace

bool Skill::NeedsChosenToken() const {
  return target == TargetType::Friendly || target == TargetType::Enemy;
}

bool Skill::TargetsKeeper() const {
  return target == TargetType::FriendlyKeeper || target == TargetType::EnemyKeeper;
}

bool Skill::TargetsWholeSide() const {
  return target == TargetType::AllFriendly || target == TargetType::AllEnemy;
}

bool Skill::AimsAtSideOf(const PlayerToken& token, bool remote) const {
  // Both flags equal means the token belongs to the side that plays. A rival's token with `remote`
  // true gives true == true, hence friendly; the same token with `remote` false is an enemy.
  if (token.IsRivals() == remote) {
    return target == TargetType::Friendly || target == TargetType::AllFriendly;
  }
  return target == TargetType::Enemy || target == TargetType::AllEnemy;
}

bool Skill::CanApplyAnyEffect(Handle<PlayerToken> token) const {
  // The fit test comes first because it also rejects an absent token, which IsAlive could not be
  // asked about.
  return AnyEffectFits(*this, token) && token->IsAlive();
}

bool Skill::CanApplyAnyEffect(Handle<Keeper> keeper) const {
  return AnyEffectFits(*this, keeper);
}

bool Skill::CanTargetFor(Handle<PlayerToken> token, bool remote) const {
  // Playing at no token suits only skills that need none. This must stay ahead of the checks
  // below, which read the token.
  if (!token) return target == TargetType::NoTarget || TargetsWholeSide();
  // One fitting effect is enough, though ApplyEffects later applies the whole list. A blocked
  // token is refused even for the side that owns it.
  if (!CanApplyAnyEffect(token) || token->IsBlocked()) return false;
  return target == TargetType::NoTarget || target == TargetType::Self ||
         AimsAtSideOf(*token, remote);
}

bool Skill::CanTarget(Handle<Keeper> keep) const {
  return TargetsKeeper() && CanApplyAnyEffect(keep);
}

Handle<Keeper> Skill::GetTargetKeeper(const GameManager& gm, bool remote) const {
  if (!TargetsKeeper()) return nullptr;
  // Friendly played by the rival gives true == true, the remote keeper; Enemy played by the user
  // gives false == false, again the remote keeper. The two mixed cases give the user's.
  return (target == TargetType::FriendlyKeeper) == remote ? gm.remoteKeeper : gm.userKeeper;
}

TokenRow Skill::GetMultipleTargets(const BoardManager& bm, bool remote) const {
  if (!TargetsWholeSide()) return {};
  // Same comparison as for keepers: AllEnemy with `remote` true gives false == true, so the user's
  // row is returned.
  return (target == TargetType::AllFriendly) == remote ? bm.GetRivalTokens() : bm.GetUserTokens();
}

TokenRow Skill::GetMultipleTargetsRemote(const BoardManager& bm) const {
  return GetMultipleTargets(bm, true);
}

int Skill::RateTarget(Handle<PlayerToken> token) const {
  int rating = 0;
  // Ratings are added as plain integers, so several effects can outweigh or cancel one another,
  // and a skill without effects rates 0. An absent token reaches the effects as a pointer to
  // nothing.
  for (const auto& effect : effectList) rating += static_cast<int>(effect->RateTarget(token.Get()));
  return rating;
}

void Skill::AnnounceThrow(Vec3 from, Vec3 to) const {
  GameEventManager::SkillPlayedEvent(from, to, GetSkillColor());
}

// The fallen stay in their row until the fight has been shown. If a skill could reach them, the
// outcome would hang on timing, and differ on the other device and in a replay.
void Skill::ApplyEffects(Handle<PlayerToken> token) const {
  if (token && token->IsAlive()) ApplyAll(*this, token);
}

void Skill::ApplyEffects(Handle<Keeper> keeper) const {
  ApplyAll(*this, keeper);
}

// The row is taken by value, so a change to the board's own row while effects run does not disturb
// this loop.
void Skill::ApplyEffects(TokenRow targets, Handle<PlayerToken> selfToken, bool remote) const {
  for (const Handle<PlayerToken>& token : targets) {
    if (!token || token == selfToken) continue;
    // Announced before the effects run, so the throw ends where the token stood when it was aimed
    // at. Without a `selfToken` there is no starting point, and the effects apply unannounced.
    if (selfToken) AnnounceThrow(selfToken->Position(), token->Position());
    if (selfToken && remote) GameRecorder::SendSkillPlayedEv(selfToken->data->id, token->id);
    ApplyEffects(token);
  }
}

void Skill::ApplyEffects(const GameManager& gm, const BoardManager& bm,
                         Handle<PlayerToken> selfToken, bool remote) const {
  // A Self skill that fails this test changes nothing: the keeper lookup gives null and the row
  // lookup gives an empty row. Passing no side is fine, because CanTargetFor accepts Self without
  // looking at sides.
  if (target == TargetType::Self && CanTarget(selfToken)) {
    ApplyToSelf(*selfToken, remote);
  } else if (const Handle<Keeper> keeper = GetTargetKeeper(gm, remote)) {
    ApplyToKeeper(*keeper, selfToken, remote);
  } else {
    ApplyEffects(GetMultipleTargets(bm, remote), selfToken, false);
  }
}

// The user's skill entered the match log with the message that announced it.
void Skill::ApplyToSelf(PlayerToken& token, bool remote) const {
  ApplyEffects(Handle(token));
  if (remote) GameRecorder::SendSkillDelayed(token.data->id, token.id);
}

void Skill::ApplyToKeeper(Keeper& keeper, Handle<PlayerToken> selfToken, bool remote) const {
  // Needed because the ApplyEffects overload for keepers does not test whether any effect fits.
  if (!CanApplyAnyEffect(Handle(keeper))) return;
  ApplyEffects(Handle(keeper));
  if (!selfToken) return;
  AnnounceThrow(selfToken->Position(), keeper.Position());
  GameEventManager::PlayerSkillPlayedEvent(*this);
  // The keeper is no token, so 0 fills the place where the other call passes the target token's
  // id.
  if (remote) GameRecorder::SendSkillPlayedEv(selfToken->data->id, 0);
}

}  // namespace kv

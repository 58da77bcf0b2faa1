/*
 * Gives a magic card its own rules for when it can be played and what it does when let go.
 * UnselectCard lets the shared Release go ahead only if the skill would affect something. Release
 * then calls PlayCard, which takes the chosen token from the hand manager, and Play applies the
 * skill before the board is told of the card. The rival's magic uses Play with `remote` set.
 */
#include "match/hand/card_magic.h"

#include "core/events/game_event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "match/board/board_manager.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match/hand/hand_manager.h"
#include "match/remote_player.h"
#include "platform/ui/image.h"

namespace kv {

void CardMagic::Init(Player& cardOwner, const CardRef& cd) {
  // Card::Init is passed over because a magic card shows no attack or defense and takes its
  // picture from another set.
  ShowBasics(cardOwner, cd);
  legalTarget = data->skill ? data->skill->target : TargetType::Self;
  face->sprite = CardImageHelper::GetMagicImage(data->id);
  if (rarityBorder) rarityBorder->sprite = CardImageHelper::GetRarityMagicBorderImage(data->rarity);
  abilityImage->GetObject().SetActive(true);
}

bool CardMagic::CanBePlayed(const Player& p) const {
  // Without a skill there is nothing to apply, so such a card never counts as playable.
  if (isBlocked || !data->skill) return false;
  const Skill& skill = *data->skill;
  const auto isAffected = [&](const auto& token) {
    // `p` is the caster: whether it is remote decides which side's tokens and which goalkeeper are
    // tried. One that can be affected is enough.
    return skill.AimsAtSideOf(*token, p.IsRemote()) && skill.CanApplyAnyEffect(token);
  };
  return std::ranges::any_of(board->AllTokens(), isAffected) ||
         skill.CanApplyAnyEffect(skill.GetTargetKeeper(*gm, p.IsRemote()));
}

bool CardMagic::CanTarget(Handle<PlayerToken> token) const {
  return data->skill && data->skill->CanTarget(token);
}

bool CardMagic::CanTargetKeeper(const Keeper& keeper) const {
  // Sides are seen from the user here: the rival's goalkeeper is the enemy.
  return legalTarget == (keeper.IsRivals() ? TargetType::EnemyKeeper : TargetType::FriendlyKeeper);
}

bool CardMagic::CanTargetBot(const PlayerToken& token) const {
  // Sides are seen from the rival here, the reverse of CanTargetKeeper: the rival's own tokens are
  // the friendly ones.
  return legalTarget == TargetType::NoTarget ||
         legalTarget == (token.IsRivals() ? TargetType::Friendly : TargetType::Enemy);
}

int CardMagic::RateTarget(Handle<PlayerToken> token) const {
  // Needs a skill, which CanTarget checks for and this does not.
  return data->skill->RateTarget(token);
}

void CardMagic::UnselectCard(bool timedOut) {
  Release(!timedOut && CanBePlayed(*gm->userPlayer));
}

void CardMagic::PlayCard(Card& c, Handle<Cell> cell, int /*tablePosition*/) {
  dragging = false;
  HandManager& hand = *gm->handManager;
  const Handle<PlayerToken> chosen = hand.secondTokenSelected;
  // A skill aimed at a goalkeeper needs no chosen token, because its target is already settled.
  const bool hasTarget =
      CanTarget(chosen) || CanTargetKeeper(*gm->userKeeper) || CanTargetKeeper(*gm->remoteKeeper);
  if (hasTarget && HasEnoughMana() && !gm->IsPlayerTurn(gm->remotePlayer)) {
    Play(chosen, false);
    board->PlayCard(c, cell, -1);
    // Cleared so that the next magic card does not inherit this target.
    hand.secondTokenSelected = nullptr;
    return;
  }
  SendBack();
  if (!chosen) return;
  chosen->HideCard();
  chosen->SetOutline(false);
}

bool CardMagic::Play(Handle<PlayerToken> target, bool remote) {
  if (!data->skill) return true;
  const Skill& skill = *data->skill;
  const Handle<Keeper> keeper = skill.GetTargetKeeper(*gm, remote);
  // A skill for a whole side ignores the chosen token and goes on to the cases below.
  if (target && !skill.TargetsWholeSide()) {
    skill.ApplyEffects(target);
    AnnounceThrow(remote, target->Position());
  } else if (keeper) {
    // Only magic against the enemy goalkeeper is announced as a throw. For the rival that comes
    // before the effects, for the user after them.
    const bool isThrown = legalTarget == TargetType::EnemyKeeper;
    if (isThrown && remote) AnnounceThrow(remote, keeper->Position());
    skill.ApplyEffects(keeper);
    if (isThrown && !remote) AnnounceThrow(remote, keeper->Position());
  } else {
    // With neither a token nor a goalkeeper to aim at, the skill gets the whole match and board,
    // and `remote` tells it who is casting.
    skill.ApplyEffects(*gm, *board, nullptr, remote);
  }
  return true;
}

// Magic flies from its caster's goalkeeper.
void CardMagic::AnnounceThrow(bool remote, Vec3 target) const {
  data->skill->AnnounceThrow((remote ? gm->remoteKeeper : gm->userKeeper)->Position(), target);
  GameEventManager::PlayerSkillPlayedEvent(*data->skill);
}

}  // namespace kv

// A magic card in the hand. Playing it applies its skill to a token, a goalkeeper or a whole row.
#pragma once

#include "match/hand/card.h"
#include "match/skills/skill.h"

namespace kv {

class Keeper;
class PlayerToken;

class CardMagic : public Card {
public:
  Handle<Image> abilityImage;  // Wired by the template.
  TargetType legalTarget = TargetType::Self;

  void Init(Player& cardOwner, const CardRef& cd) override;
  bool CanBePlayed(const Player& p) const override;
  void UnselectCard(bool timedOut) override;
  void PlayCard(Card& c, Handle<Cell> cell, int tablePosition) override;

  // Applies the skill for the user, or with `remote` for the rival.
  bool Play(Handle<PlayerToken> target, bool remote);

  TargetType GetLegalTarget() const { return legalTarget; }
  bool IsAddsTaunt() const { return false; }
  bool CanTarget(Handle<PlayerToken> token) const;
  bool CanTargetKeeper(const Keeper& keeper) const;
  bool CanTargetBot(const PlayerToken& token) const;
  int RateTarget(Handle<PlayerToken> token) const;

private:
  void AnnounceThrow(bool remote, Vec3 target) const;
};

}  // namespace kv

// The panels of a player and of a magic card, which count the copies up towards the next level.
#pragma once

#include "economy/opening/reward_panel.h"

namespace kv {

class Image;

class CardRewardPanel : public RewardPanel {
public:
  Handle<Label> mana;
  Handle<Image> face;
  Handle<Image> rarityBorder;
  Handle<Label> nameTitle;
  Handle<Label> rarity;
  Handle<Label> levelText;
  Handle<Image> levelBar;

  void UpdateIntarface() override;
  void SetBarToUpgradable();

protected:
  const CardData& Card() const;
  // Fills what only this kind of card has.
  virtual void ShowCard(const CardData& card) = 0;
  // The copies reached the next level's while they were being counted.
  virtual void OnBarFilled() {}

private:
  void ShowCount(float progress);
  bool AnnounceUpgradeAt(int copies);
  Routine AnimateProgressBar(float duration);
  Routine RarityParticlesRoutine();
};

class CardPlayerRewardAnimation : public CardRewardPanel {
public:
  // The skill's text goes into the first if it acts on the card itself, else into the second.
  Handle<Label> cardName;
  Handle<Label> team;
  Handle<Label> attack;
  Handle<Label> defense;
  Handle<Image> rarityBg;

  void Init(std::shared_ptr<RewardBase> reward) override;

protected:
  void ShowCard(const CardData& card) override;
  void OnBarFilled() override;

private:
  bool alreadyFull = false;
};

class CardMagicRewardAnimation : public CardRewardPanel {
public:
  Handle<Label> description;
  Handle<Label> nameCard;

protected:
  void ShowCard(const CardData& card) override;
};

}  // namespace kv

// The panels of a player and of a magic card, which count the copies up towards the next level.
#pragma once

#include "economy/opening/reward_panel.h"
#include "match_view/cards/card_view.h"

namespace kv {

class Image;

class CardRewardPanel : public RewardPanel {
public:
  CardView view;  // The card on the panel's front.
  Handle<Label> nameTitle;
  Handle<Label> rarity;
  Handle<Label> levelText;
  Handle<Image> levelBar;

  // The card's parts, by the names that the rest of the game knows them by.
  Handle<Label> mana() const { return view.mana; }
  Handle<Image> rarityBorder() const { return view.borderCard; }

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
  Handle<Image> face() const { return view.face; }
  // The skill's text goes into the first if it acts on the card itself, else into the second.
  Handle<Label> cardName() const { return view.description; }
  Handle<Label> team() const { return view.otherDescription; }
  Handle<Label> attack() const { return view.attack; }
  Handle<Label> defense() const { return view.defense; }
  Handle<Image> rarityBg() const { return view.rarityBG; }

  void Init(std::shared_ptr<RewardBase> reward) override;

protected:
  void ShowCard(const CardData& card) override;
  void OnBarFilled() override;

private:
  bool alreadyFull = false;
};

class CardMagicRewardAnimation : public CardRewardPanel {
public:
  Handle<Image> face() const { return view.magicCardBG; }
  Handle<Label> description() const { return view.description; }
  Handle<Label> nameCard() const { return view.name; }

protected:
  void ShowCard(const CardData& card) override;
};

}  // namespace kv

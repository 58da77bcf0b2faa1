// The overlays that celebrate a card's upgrade: its copies run down, and it reaches its new level.
#pragma once

#include "core/cards/card_ref.h"
#include "platform/scene/component.h"

namespace kv {

class Animator;
class Group;
class Image;
class Label;

class CardLevelUpAnimation : public Component {
public:
  static constexpr int numTicks = 8;

  // Wired by the scene.
  Handle<Image> BgImage, imageAmount;
  Handle<Label> playerName, energy, level, amountText, experienceText;
  Handle<Image> rarityBorder, rarityBG, face, levelBG;
  Handle<Group> cg;

  CardRef cd;      // As it was before the upgrade.
  int amount = 0;  // The copies that the upgrade used.
  int tick = numTicks;
  bool AnimBgBool = false;
  Handle<Animator> Anim;

  void OnUpdate() override;

  // The caller shows the overlay.
  virtual void Init(const CardRef& card, int copies);
  void ContinueButton();

  // For the clips.
  void DecreaseCardAmount();
  virtual void UpdateWithNewData();
  virtual void AnimationDidFinish();
  void startAnimBg() { AnimBgBool = true; }
  void stopAnimBg();
  void continueAnim();

private:
  void UpdateInterfaceImages();
  void ShowLevel(int number);
  void ShowCopiesLeft();
  void initOffsetImage();
  Routine FadeOut();
};

class PlayerLevelUpAnimation : public CardLevelUpAnimation {
public:
  Handle<Label> attack, defense;

  void Init(const CardRef& card, int copies) override;
  void UpdateWithNewData() override;

private:
  void ShowStats(const CardData& card);
};

class MagicLevelUpAnimation : public CardLevelUpAnimation {
public:
  Handle<Label> description, improvedText;

  void Init(const CardRef& card, int copies) override;
  void UpdateWithNewData() override;
  void AnimationDidFinish() override;
  // Lets the animation go on.
  void OnEnabled();

private:
  void SetSkillText();
};

}  // namespace kv

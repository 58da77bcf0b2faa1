// The rows that show one difference between a card and its next level.
#pragma once

#include <memory>

#include "match/skills/skill.h"
#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;

using EffectRef = std::shared_ptr<const StateEffectBase>;

class ProgressionStat : public Component {
public:
  Handle<Image> currentBgIcon, newBgIcon;
  Handle<Label> numberText, newNumberText;

  void Init(bool isAttack, int current, int next);
};

// A row about an effect, which it can explain.
class ProgressionSkill : public Component {
public:
  Handle<Image> skillIcon;
  Handle<Label> numberText;
  EffectRef effectForInfo;

  void OpenEffectInfo();
  void CloseEffectInfo();
};

class ProgressionExistingSkill : public ProgressionSkill {
public:
  Handle<Image> newSkillIcon;
  Handle<Label> newNumberText;

  void Init(const EffectRef& current, const EffectRef& next);
};

class ProgressionNewSkill : public ProgressionSkill {
public:
  Handle<Object> targetObject;  // Marks an ability that the card gives to another.

  void Init(const EffectRef& effect, TargetType target);
};

}  // namespace kv

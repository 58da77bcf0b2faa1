// Lists the effects of a skill, beside an enlarged card.
#pragma once

#include <vector>

#include "platform/scene/scenes.h"

namespace kv {

class Skill;
class SkillInfoElement;
class StateEffectBase;

class SkillInfoPopUp : public Component {
public:
  Template elementPrefab;
  Handle<Object> verticalLayoutParent;
  std::vector<Handle<SkillInfoElement>> elements;

  void Init(const Skill& s);
  // For a pop-up that is turned by half a turn, as the one in the match is.
  void CreateElement(const StateEffectBase* effect);
  // For an upright pop-up.
  void CreateElementForLineupPopup(const StateEffectBase* effect);
  void RemoveAllElements();
  void SetPositionY(float newPos_y);

private:
  void AddRow(const StateEffectBase* effect, Vec3 scale);
};

}  // namespace kv

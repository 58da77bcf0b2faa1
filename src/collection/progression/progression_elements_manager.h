// Lists what a card's next level changes, one row for each difference.
#pragma once

#include <vector>

#include "core/cards/card_ref.h"
#include "platform/scene/scenes.h"

namespace kv {

class ProgressionElementsManager : public Component {
public:
  // Wired by the scene.
  Handle<Object> progressionHolder;
  Handle<Object> topLevelNote;              // Stands in for the rows when there is no next level.
  Template singleProgressionElementPrefab;  // A new effect.
  Template doubleProgressionElementPrefab;  // An effect that grows.
  Template statProgressionElement;

  CardRef current, next;
  std::vector<Handle<Object>> elements;

  // `nextLevel` is empty at the highest level.
  void Init(const CardRef& card, const CardRef& nextLevel);

private:
  void AddStatRow(bool isAttack, int now, int then);
  void AddSkillRows();
  Object& AddRow(const Template& row);
};

}  // namespace kv

// The choice of the goalkeeper who stands in the user's goal.
#pragma once

#include "platform/data/json.h"
#include "platform/scene/scenes.h"

namespace kv {

class Label;

class KeeperSelectorManager : public Component {
public:
  static inline Json rawData;  // An array of {"id", "name"}.

  Handle<Object> gridHolder;
  Template keeperPrefab;  // Carries a KeeperGridItem.
  Handle<Object> panelHolder;
  Handle<Label> keeperValue;

  int selectedId = 0;  // When the panel was opened.

  // Keeps the server's list, or the built-in one when it sent none.
  static void Init(const Json& data);

  // From 1. The choice survives a restart.
  static int GetSelectedKeeper();
  static void SetSelectedKeeper(int id);

  // Does nothing during the lineup tutorial.
  void OpenSelector();
  void Close();
  void UpdateKeepersInterface(int id);

private:
  void BuildKeepers();
  void InstantiateKeeper(int id, std::string name, bool isSelected);
  void ClearPrevious() { gridHolder->DestroyChildren(); }
};

}  // namespace kv

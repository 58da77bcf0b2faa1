// The choice of the goalkeeper who stands in the user's goal.
#pragma once

#include "platform/data/json.h"
#include "platform/scene/component.h"

namespace kv {

class KeeperSelectorManager : public Component {
public:
  static inline Json rawData;  // An array of {"id", "name"}.

  // Keeps the server's list, or the built-in one when it sent none.
  static void Init(const Json& data);

  // From 1. The choice survives a restart.
  static int GetSelectedKeeper();
  static void SetSelectedKeeper(int id);
};

}  // namespace kv

// Teaches, once, how to bring a card into the lineup.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class LineupTutorialManager : public Component {
public:
  static inline Handle<LineupTutorialManager> instance;
  static inline bool isTutorialInProgress = false;

  void OnCreate() override { instance = this; }

  // Called whenever the lineup section moves in. It starts the tutorial if that is due.
  void InitTutorial();
};

}  // namespace kv

// Puts the stadium of a division behind the board.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class StadiumBackgroundManager : public Component {
public:
  void LoadStadium(int division);

  // Loads the user's own, except in a replay, which names its stadium itself.
  void OnStart() override;
};

}  // namespace kv

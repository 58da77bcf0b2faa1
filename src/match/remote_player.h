// The rival's side of a match.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kv {

class RemotePlayer : public Component {
public:
  // From the reply that starts the match.
  static inline std::string RemoteName;
  static inline int lvl = 0;
};

}  // namespace kv

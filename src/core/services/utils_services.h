// The reports that the game sends to the backend's developers.
#pragma once

#include "core/services/services.h"

namespace kv {

class UtilsServices : public Services {
public:
  static void SetNewText(std::string_view section, std::string_view key,
                         std::string_view defaultText);
  void LogError(std::string_view data);
};

}  // namespace kv

// The values a goalkeeper starts a match with.
#pragma once

#include <string>

namespace kv {

struct KeeperData {
  // The goalkeeper the user chose, as strong as the user's level makes it.
  static KeeperData ForUser();

  // The computer opponent's. A rival without a level first takes the user's.
  static KeeperData ForComputer();

  int id = 0;  // From 1.
  std::string keeperName;
  int defense = 0;  // Its health.
};

}  // namespace kv

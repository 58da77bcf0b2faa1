// A friend on the social network. The game offers no list of friends at present.
#pragma once

#include <string>

namespace kv {

struct FacebookFriendData {
  std::string ToString() const {
    return "#" + id + "# " + name + " # " + std::to_string(division) + " # " +
           std::to_string(status);
  }

  std::string id;
  std::string name;
  std::string img;
  int division = 20;
  int status = 0;
};

}  // namespace kv

// What the row of a shared replay shows, which the server keeps and the club chat reads.
#pragma once

#include <string>

namespace kv {

struct ReplayHeading {
  int division = 0;
  int views = 0;
  std::string localName;
  std::string visitorName;
  std::string localClub;
  std::string visitorClub;
};

}  // namespace kv

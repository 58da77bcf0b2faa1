// The server's log. Inside the game it goes where the game's own log goes.
#pragma once

#include <string_view>

namespace kv::server {

void LogDetail(std::string_view line);
void LogProblem(std::string_view line);

}  // namespace kv::server

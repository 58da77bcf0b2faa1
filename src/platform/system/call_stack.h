// Where the program is, for crash reports.
#pragma once

#include <string>

namespace kv {

// One line for each of the innermost frames: its module and offset, and its symbol if it has one.
std::string CallStackText();

}  // namespace kv

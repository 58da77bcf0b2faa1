// The schema, as the steps that lead to it. A database's version is the number of steps it has had.
#pragma once

#include <span>

namespace kv::server {

std::span<const char* const> Migrations();

}  // namespace kv::server

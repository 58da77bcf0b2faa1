// The texts that games looked up in vain, kept for the translators.
#pragma once

#include <string>

namespace kv::server {

class Database;

void NoteMissingText(Database& database, const std::string& section, const std::string& key,
                     const std::string& text);

}  // namespace kv::server

#include "server/backend/storage/missing_texts.h"

#include "server/backend/storage/database.h"

namespace kv::server {

void NoteMissingText(Database& database, const std::string& section, const std::string& key,
                     const std::string& text) {
  // Anyone may report, so only the latest reports are kept.
  constexpr int kReportsKept = 2000;
  database.Run("REPLACE INTO missing_texts VALUES (?, ?, ?)", section, key, text);
  database.Run(
      "DELETE FROM missing_texts WHERE rowid <="
      " (SELECT rowid FROM missing_texts ORDER BY rowid DESC LIMIT 1 OFFSET ?)",
      kReportsKept);
}

}  // namespace kv::server

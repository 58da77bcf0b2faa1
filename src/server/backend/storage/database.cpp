#include "server/backend/storage/database.h"

#include <algorithm>

#include <fmt/format.h>
#include <sqlite3.h>

#include "server/backend/storage/checkpointer.h"
#include "server/backend/storage/migrations.h"

namespace kv::server {
namespace {

constexpr int kBusyTimeoutMs = 5000;
// Beyond this, the rest of the file is read as without a mapping.
constexpr std::int64_t kMappedBytes = std::int64_t{1} << 30;

}  // namespace

Database::Database(const std::filesystem::path& file)
    : connection_(file.empty() ? ":memory:" : file.string(),
                  SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {
  connection_.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  connection_.exec("PRAGMA foreign_keys = ON");
  // Pages are read through a mapping of the file rather than copied by a read call into a cache
  // of 2 MB, which a few thousand users outgrow: every start-up would read again most of its
  // user's pages.
  connection_.exec(fmt::format("PRAGMA mmap_size = {}", kMappedBytes));
  Migrate();
  if (!file.empty() && connection_.execAndGet("PRAGMA journal_mode").getString() == "wal") {
    checkpointer_ = std::make_unique<Checkpointer>(connection_, file);
  }
}

Database::~Database() = default;

Database::Lease::~Lease() {
  // One that failed is not worth keeping.
  if (!statement_ || statement_->tryReset() != SQLITE_OK) return;
  statement_->clearBindings();
  idle_->push_back(std::move(statement_));
}

Database::Lease Database::Take(const char* sql) {
  auto found = idle_.find(std::string_view(sql));
  if (found == idle_.end()) found = idle_.emplace(sql, Idle()).first;
  Idle& idle = found->second;
  if (idle.empty()) return {idle, std::make_unique<SQLite::Statement>(connection_, sql)};
  std::unique_ptr<SQLite::Statement> statement = std::move(idle.back());
  idle.pop_back();
  return {idle, std::move(statement)};
}

Database::Transaction::Transaction(Database& database, bool startsByReading) : database_(database) {
  database_.Run(startsByReading ? "BEGIN" : "BEGIN IMMEDIATE");
  database_.keysInTransaction_.clear();
}

bool Database::IsBusy(const SQLite::Exception& failure) {
  // The primary code, of which a stale snapshot's is one kind.
  return (failure.getExtendedErrorCode() & 0xff) == SQLITE_BUSY;
}

Database::Transaction::~Transaction() {
  if (done_) return;
  try {
    database_.Run("ROLLBACK");
  } catch (const SQLite::Exception&) {
    // A failed commit or statement may have rolled back already.
  }
}

void Database::Transaction::Commit() {
  database_.Run("COMMIT");
  done_ = true;
}

void Database::StartWatching() {
  if (everyKeyStamp_ != 0) return;
  // Temporary triggers belong to this connection alone, and are not stored in the file.
  connection_.createFunction("kv_row_changed", 1, false, this, &Database::RowChanged);
  sqlite3_rollback_hook(connection_.getHandle(), &Database::RolledBack, this);
  everyKeyStamp_ = ++lastStamp_;
}

void Database::WatchColumns(std::string_view table, const std::vector<std::string>& columns,
                            std::string_view keys) {
  StartWatching();
  std::vector<std::string> changed;
  for (const std::string& column : columns) {
    changed.push_back(fmt::format("OLD.{0} IS NOT NEW.{0}", column));
  }
  // A row is written whole even where one column changes, so the values are compared.
  connection_.exec(fmt::format(
      "CREATE TEMP TRIGGER kv_watch_{0}_columns AFTER UPDATE OF {1} ON main.{0} WHEN {2}"
      " BEGIN SELECT kv_row_changed(changed_key) FROM ({3}); END",
      table, fmt::join(columns, ", "), fmt::join(changed, " OR "),
      fmt::format(fmt::runtime(keys), "NEW")));
}

void Database::Watch(std::string_view table, std::string_view key) {
  StartWatching();
  const auto keyOf = [&](std::string_view row) {
    return fmt::format("kv_row_changed({})", fmt::format(fmt::runtime(key), row));
  };
  const auto trigger = [&](std::string_view operation, const std::string& notes) {
    connection_.exec(
        fmt::format("CREATE TEMP TRIGGER kv_watch_{0}_{1} AFTER {1} ON main.{0}"
                    " BEGIN SELECT {2}; END",
                    table, operation, notes));
  };
  trigger("INSERT", keyOf("NEW"));
  trigger("UPDATE", keyOf("OLD") + ", " + keyOf("NEW"));
  trigger("DELETE", keyOf("OLD"));
}

std::uint64_t Database::ChangesOf(std::int64_t key) {
  // Which changes with every commit of another connection, such as another process's.
  const auto version = Value<std::int64_t>("PRAGMA data_version").value_or(-1);
  if (version != othersVersion_) {
    othersVersion_ = version;
    everyKeyStamp_ = ++lastStamp_;
    keyStamps_.clear();
  }
  const auto found = keyStamps_.find(key);
  return found == keyStamps_.end() ? everyKeyStamp_ : std::max(everyKeyStamp_, found->second);
}

void Database::RowChanged(sqlite3_context* context, int, sqlite3_value** values) {
  auto& database = *static_cast<Database*>(sqlite3_user_data(context));
  if (sqlite3_value_type(values[0]) != SQLITE_NULL) {
    const std::int64_t key = sqlite3_value_int64(values[0]);
    database.keyStamps_[key] = ++database.lastStamp_;
    database.keysInTransaction_.insert(key);
  }
  sqlite3_result_null(context);
}

void Database::RolledBack(void* self) {
  auto& database = *static_cast<Database*>(self);
  for (const std::int64_t key : database.keysInTransaction_) {
    database.keyStamps_[key] = ++database.lastStamp_;
  }
  database.keysInTransaction_.clear();
}

void Database::Migrate() {
  Transaction transaction = Begin();
  const std::span<const char* const> migrations = Migrations();
  const auto version = Value<std::size_t>("PRAGMA user_version").value();
  if (version > migrations.size()) {
    throw std::runtime_error(
        fmt::format("{} was written by a newer version of the server", connection_.getFilename()));
  }
  for (const char* migration : migrations.subspan(version)) connection_.exec(migration);
  connection_.exec(fmt::format("PRAGMA user_version = {}", migrations.size()));
  transaction.Commit();
}

}  // namespace kv::server

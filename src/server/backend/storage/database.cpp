#include "server/backend/storage/database.h"

#include <algorithm>

#include <fmt/core.h>
#include <sqlite3.h>

#include "server/backend/storage/checkpointer.h"
#include "server/backend/storage/migrations.h"

namespace kv::server {
namespace {

constexpr int kBusyTimeoutMs = 5000;

}  // namespace

Database::Database(const std::filesystem::path& file)
    : connection_(file.empty() ? ":memory:" : file.string(),
                  SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {
  connection_.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  connection_.exec("PRAGMA foreign_keys = ON");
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

Database::Transaction::Transaction(Database& database) : database_(database) {
  database_.Run("BEGIN IMMEDIATE");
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

void Database::Watch(std::string table) {
  if (watched_.empty()) {
    sqlite3_update_hook(connection_.getHandle(), &Database::RowChanged, this);
    sqlite3_rollback_hook(connection_.getHandle(), &Database::RolledBack, this);
  }
  watched_.push_back(std::move(table));
}

std::uint64_t Database::Changes() {
  // Which changes with every commit of another connection, such as another process's.
  const auto version = Value<std::int64_t>("PRAGMA data_version").value_or(-1);
  if (version != othersVersion_) {
    othersVersion_ = version;
    ++changes_;
  }
  return changes_;
}

void Database::RowChanged(void* self, int, const char*, const char* table, long long) {
  auto& database = *static_cast<Database*>(self);
  if (std::ranges::find(database.watched_, std::string_view(table)) != database.watched_.end()) {
    ++database.changes_;
  }
}

void Database::RolledBack(void* self) {
  ++static_cast<Database*>(self)->changes_;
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

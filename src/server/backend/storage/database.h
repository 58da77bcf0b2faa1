// The SQLite connection, with statements whose values are always bound parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

struct sqlite3_context;
struct sqlite3_value;

namespace kv::server {

class Checkpointer;

// Columns and parameters are texts, whole numbers, booleans or enumerations.
class Database {
public:
  // Opens or creates the file and brings its schema up to date. An empty path stays in memory.
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Rolls back unless it is committed. Its statements are prepared once, as every request runs
  // one.
  class Transaction {
  public:
    // A transaction that starts by reading takes the write lock only at its first write, which
    // fails with SQLITE_BUSY when another connection has written in between.
    Transaction(Database& database, bool startsByReading);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

  private:
    Database& database_;
    bool done_ = false;
  };

  // It takes the write lock at once, so another process that has the file open makes it wait
  // instead of failing half-way.
  Transaction Begin() { return Transaction(*this, false); }
  // Takes no lock until it reads, and the write lock only if it writes: for work that seldom
  // writes, and that can run again under Begin() when it fails as busy.
  Transaction BeginReading() { return Transaction(*this, true); }
  static bool IsBusy(const SQLite::Exception& failure);

  // Gives the number of rows changed.
  template <typename... Values>
  int Run(const char* sql, const Values&... values) {
    return Prepare(sql, values...)->exec();
  }

  // Gives the new row's id.
  template <typename... Values>
  int Insert(const char* sql, const Values&... values) {
    Run(sql, values...);
    return static_cast<int>(connection_.getLastInsertRowid());
  }

  template <typename... Columns, typename... Values>
  std::vector<std::tuple<Columns...>> Rows(const char* sql, const Values&... values) {
    const Lease statement = Prepare(sql, values...);
    std::vector<std::tuple<Columns...>> rows;
    while (statement->executeStep()) ReadRow(*statement, rows.emplace_back());
    return rows;
  }

  // Reads each row into a std::tie of variables, and calls `use` after each.
  template <typename... Columns, typename Use, typename... Values>
  void ForEach(std::tuple<Columns&...> row, Use use, const char* sql, const Values&... values) {
    const Lease statement = Prepare(sql, values...);
    while (statement->executeStep()) {
      ReadRow(*statement, row);
      use();
    }
  }

  // Reads the first row into a std::tie of variables; false when there is none.
  template <typename... Columns, typename... Values>
  bool ReadInto(std::tuple<Columns&...> row, const char* sql, const Values&... values) {
    const Lease statement = Prepare(sql, values...);
    if (!statement->executeStep()) return false;
    ReadRow(*statement, row);
    return true;
  }

  template <typename Column, typename... Values>
  std::optional<Column> Value(const char* sql, const Values&... values) {
    Column value{};
    if (!ReadInto(std::tie(value), sql, values...)) return std::nullopt;
    return value;
  }

  // From now on, notes which keys the changed rows of `table` had, for ChangesOf(). `key` is an
  // SQL expression of a row's key in which {} stands for the row. A row whose key is NULL is not
  // noted.
  void Watch(std::string_view table, std::string_view key);
  // Notes, when any of `columns` of a row of `table` takes another value, each key that `keys`
  // selects: a query of one column named changed_key, in which {} stands for the row.
  void WatchColumns(std::string_view table, const std::vector<std::string>& columns,
                    std::string_view keys);
  // Grows whenever a watched row of this key changes, a transaction that changed one is rolled
  // back, or another connection commits, so that what was read of those rows when it had some
  // value is still what they hold while it has the same one.
  std::uint64_t ChangesOf(std::int64_t key);

private:
  using Idle = std::vector<std::unique_ptr<SQLite::Statement>>;
  // Looked up by the text alone, without a copy of it.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  using Statements = std::unordered_map<std::string, Idle, TextHash, std::equal_to<>>;

  // A prepared statement, which goes back to the idle ones of its text when it is done with.
  // Preparing takes longer than running most of the queries.
  class Lease {
  public:
    Lease(Idle& idle, std::unique_ptr<SQLite::Statement> statement)
        : idle_(&idle), statement_(std::move(statement)) {}
    ~Lease();
    Lease(Lease&&) = default;
    Lease& operator=(Lease&&) = delete;

    SQLite::Statement& operator*() const { return *statement_; }
    SQLite::Statement* operator->() const { return statement_.get(); }

  private:
    // An element of the map, which stays where it is when the map grows.
    Idle* idle_;
    std::unique_ptr<SQLite::Statement> statement_;
  };

  // A statement of that text that is not in use, or a new one: a query may run another of the
  // same text while it steps.
  Lease Take(const char* sql);

  template <typename... Values>
  Lease Prepare(const char* sql, const Values&... values) {
    Lease statement = Take(sql);
    [[maybe_unused]] int index = 0;
    (Bind(*statement, ++index, values), ...);
    return statement;
  }

  template <typename Value>
  static void Bind(SQLite::Statement& statement, int index, const Value& value) {
    if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
      statement.bind(index, static_cast<std::int64_t>(value));
    } else {
      statement.bind(index, std::string(value));
    }
  }

  template <typename Row>
  static void ReadRow(SQLite::Statement& statement, Row& row) {
    int index = 0;
    std::apply([&](auto&... values) { (Read(statement.getColumn(index++), values), ...); }, row);
  }

  template <typename Value>
  static void Read(const SQLite::Column& column, Value& value) {
    if constexpr (std::is_same_v<Value, std::string>) {
      value = column.getString();
    } else {
      value = static_cast<Value>(column.getInt64());
    }
  }

  void Migrate();
  void StartWatching();
  static void RowChanged(sqlite3_context* context, int count, sqlite3_value** values);
  static void RolledBack(void* self);

  SQLite::Database connection_;
  // Each change takes the next stamp: the latest of a key's own, or of a change that may touch
  // every key, is what ChangesOf() gives.
  std::uint64_t lastStamp_ = 0;
  std::uint64_t everyKeyStamp_ = 0;
  std::unordered_map<std::int64_t, std::uint64_t> keyStamps_;
  // The keys changed since the transaction began, which a rollback changes back.
  std::unordered_set<std::int64_t> keysInTransaction_;
  std::int64_t othersVersion_ = -1;
  Statements idle_;                             // Destroyed before the connection.
  std::unique_ptr<Checkpointer> checkpointer_;  // None in memory.
};

}  // namespace kv::server

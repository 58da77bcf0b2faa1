// The SQLite connection, with statements whose values are always bound parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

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
    explicit Transaction(Database& database);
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
  Transaction Begin() { return Transaction(*this); }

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

  // From now on, counts the changes to the rows of `table`, for Changes().
  void Watch(std::string table);
  // Grows whenever a row of a watched table changes, a transaction is rolled back or another
  // connection commits, so that what was read from those tables when it had some value is still
  // what they hold while it has the same one.
  std::uint64_t Changes();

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
  static void RowChanged(void* self, int operation, const char* schema, const char* table,
                         long long row);
  static void RolledBack(void* self);

  SQLite::Database connection_;
  std::vector<std::string> watched_;
  std::uint64_t changes_ = 0;
  std::int64_t othersVersion_ = -1;
  Statements idle_;                             // Destroyed before the connection.
  std::unique_ptr<Checkpointer> checkpointer_;  // None in memory.
};

}  // namespace kv::server

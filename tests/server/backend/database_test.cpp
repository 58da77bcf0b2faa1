#include "server/backend/storage/database.h"

#include <chrono>
#include <map>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "platform/temporary_folder.h"

namespace kv::server {
namespace {

class DatabaseTest : public testing::Test {
protected:
  void SetUp() override {
    database.Run("CREATE TABLE pairs (key INTEGER PRIMARY KEY, value TEXT NOT NULL)");
    for (int key = 1; key <= 3; ++key) Add(key, fmt::format("v{}", key));
  }

  void Add(int key, const std::string& value) {
    database.Run("INSERT INTO pairs VALUES (?, ?)", key, value);
  }

  std::optional<std::string> ValueOf(int key) {
    return database.Value<std::string>("SELECT value FROM pairs WHERE key = ?", key);
  }

  Database database{""};
};

// Statements are kept for reuse, so a query that runs itself again while it steps needs a second.
TEST_F(DatabaseTest, AQueryCanRunTheSameQueryWhileItSteps) {
  const char* const sql = "SELECT key, value FROM pairs WHERE key >= ? ORDER BY key";
  int key = 0;
  std::string value;
  std::vector<std::string> seen;
  database.ForEach(
      std::tie(key, value),
      [&] {
        const auto later = database.Rows<int, std::string>(sql, key + 1);
        seen.push_back(fmt::format("{}:{}", value, later.size()));
      },
      sql, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"v1:2", "v2:1", "v3:0"}));
}

TEST_F(DatabaseTest, AStatementIsReusedWithItsNewValuesAndSurvivesAFailure) {
  EXPECT_EQ(ValueOf(2), "v2");
  EXPECT_EQ(ValueOf(3), "v3");
  EXPECT_EQ(ValueOf(9), std::nullopt);
  EXPECT_THROW(Add(2, "again"), SQLite::Exception);
  Add(4, "v4");
  EXPECT_EQ(ValueOf(4), "v4");
  EXPECT_EQ(ValueOf(2), "v2");
  // A query left half-read holds nothing back.
  EXPECT_EQ(database.Value<int>("SELECT key FROM pairs ORDER BY key"), 1);
  EXPECT_EQ(database.Run("DELETE FROM pairs WHERE key > ?", 1), 3);
}

// What is kept of a key's rows is good while ChangesOf(key) stays the same: any change to a row
// of that key counts, done by this connection or another, and so does a rollback of a
// transaction that changed one. Reads, other tables and other keys' rows do not.
TEST(DatabaseChanges, CountWhatAltersTheRowsOfAKey) {
  const TemporaryFolder folder;
  const auto file = folder / "watched.db";
  Database database(file);
  database.Run("CREATE TABLE watched (id INTEGER PRIMARY KEY, key INTEGER, value INTEGER)");
  database.Run(
      "CREATE TABLE notes (watched_id INTEGER PRIMARY KEY REFERENCES watched"
      " ON DELETE CASCADE, text TEXT NOT NULL)");
  database.Run("CREATE TABLE other (id INTEGER PRIMARY KEY)");
  database.Run("INSERT INTO watched VALUES (1, 1, 0), (2, 2, 0), (3, 1, 0)");
  database.Watch("watched", "{}.key");
  database.Watch("notes", "(SELECT key FROM watched WHERE id = {}.watched_id)");
  // A person's name counts in the keys of the rows whose value is the person's id.
  database.Run("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, age INTEGER)");
  database.Run("INSERT INTO people VALUES (0, 'a', 1)");
  database.WatchColumns("people", {"name"},
                        "SELECT key AS changed_key FROM watched WHERE value = {}.id");
  std::map<int, std::uint64_t> last{{1, database.ChangesOf(1)}, {2, database.ChangesOf(2)}};
  // The keys whose ChangesOf() moved since the last call.
  const auto changed = [&] {
    std::vector<int> keys;
    for (auto& [key, changes] : last) {
      if (std::exchange(changes, database.ChangesOf(key)) != changes) keys.push_back(key);
    }
    return keys;
  };
  using Keys = std::vector<int>;

  const std::vector<std::pair<const char*, Keys>> cases{
      {"SELECT value FROM watched WHERE id = 1", {}},
      {"UPDATE people SET age = 2", {}},
      {"UPDATE people SET name = 'a', age = 3", {}},
      {"UPDATE people SET name = 'b'", {1, 2}},
      {"INSERT INTO other VALUES (1)", {}},
      {"UPDATE watched SET value = 1 WHERE id = 99", {}},
      {"INSERT INTO watched VALUES (4, 2, 0)", {2}},
      {"UPDATE watched SET value = 5 WHERE id = 1", {1}},
      {"DELETE FROM watched WHERE id = 4", {2}},
      {"UPDATE watched SET key = 2 WHERE id = 3", {1, 2}},
      {"UPDATE watched SET key = NULL WHERE id = 3", {2}},
      {"INSERT INTO notes VALUES (1, 'a')", {1}},
      {"UPDATE notes SET text = 'b'", {1}},
      // The note goes with its row, whose own change counts.
      {"DELETE FROM watched WHERE id = 1", {1}},
  };
  for (const auto& [sql, keys] : cases) {
    std::string_view(sql).starts_with("SELECT") ? void(database.Value<int>(sql))
                                                : void(database.Run(sql));
    EXPECT_EQ(changed(), keys) << sql;
  }

  {
    Database::Transaction transaction = database.Begin();
    database.Run("UPDATE watched SET value = 9 WHERE id = 2");
    EXPECT_EQ(changed(), Keys{2});
  }
  EXPECT_EQ(changed(), Keys{2}) << "a rollback of a change";
  {
    Database::Transaction transaction = database.BeginReading();
    database.Value<int>("SELECT value FROM watched WHERE id = 2");
    database.Run("INSERT INTO other VALUES (2)");
  }
  EXPECT_EQ(changed(), Keys{}) << "a rollback that changed no watched row";

  {
    SQLite::Database another(file.string(), SQLite::OPEN_READWRITE);
    another.exec("INSERT INTO other VALUES (3)");
  }
  EXPECT_EQ(changed(), (Keys{1, 2})) << "another connection";
  EXPECT_EQ(changed(), Keys{});
}

// Work that starts by reading takes the write lock when it first writes, and fails as busy when
// another connection wrote in between: it can then run again holding the lock from the start.
TEST(DatabaseChanges, AReadThatTurnsIntoAWriteFailsAsBusyWhenAnotherWroteFirst) {
  const TemporaryFolder folder;
  const auto file = folder / "busy.db";
  Database database(file);
  database.Run("CREATE TABLE counts (id INTEGER PRIMARY KEY, value INTEGER NOT NULL)");
  database.Run("INSERT INTO counts VALUES (1, 0)");
  SQLite::Database another(file.string(), SQLite::OPEN_READWRITE);
  {
    Database::Transaction transaction = database.BeginReading();
    EXPECT_EQ(database.Value<int>("SELECT value FROM counts"), 0);
    another.exec("UPDATE counts SET value = 1");
    try {
      database.Run("UPDATE counts SET value = value + 10");
      ADD_FAILURE() << "a write on a stale read went through";
    } catch (const SQLite::Exception& failure) {
      EXPECT_TRUE(Database::IsBusy(failure)) << failure.what();
    }
  }
  Database::Transaction transaction = database.Begin();
  database.Run("UPDATE counts SET value = value + 10");
  transaction.Commit();
  EXPECT_EQ(database.Value<int>("SELECT value FROM counts"), 11);
}

// The log is copied into the file by a thread of the database's own, as the commits go on,
// and what was committed is all there after a reopening.
TEST(DatabaseFile, ItsLogIsCopiedIntoTheFileAndNothingCommittedIsLost) {
  const TemporaryFolder folder;
  const auto file = folder / "pages.db";
  constexpr int kRows = 1200;  // A page or more each, so that the log outgrows a copy's length.
  {
    Database database(file);
    database.Run("CREATE TABLE pages (id INTEGER PRIMARY KEY, text TEXT NOT NULL)");
    const auto before = std::filesystem::file_size(file);
    for (int row = 0; row < kRows; ++row) {
      Database::Transaction transaction = database.Begin();
      database.Run("INSERT INTO pages (text) VALUES (?)", std::string(3000, 'a' + row % 26));
      transaction.Commit();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::filesystem::file_size(file) < before + (1 << 20) &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(std::filesystem::file_size(file), before + (1 << 20));
  }
  Database reopened(file);
  EXPECT_EQ(reopened.Value<int>("SELECT count(*) FROM pages"), kRows);
  EXPECT_EQ(reopened.Value<std::string>("SELECT substr(text, 1, 1) FROM pages WHERE id = ?", kRows),
            std::string(1, 'a' + (kRows - 1) % 26));
}

}  // namespace
}  // namespace kv::server

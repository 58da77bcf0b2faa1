#include "server/backend/storage/database.h"

#include <chrono>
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

// What is kept from a watched table is good while Changes() stays the same: any change to its
// rows counts, done by this connection or another, and so does a rollback of changes not yet
// counted as undone. Reads and other tables do not.
TEST(DatabaseChanges, CountWhatAltersAWatchedTable) {
  const TemporaryFolder folder;
  const auto file = folder / "watched.db";
  Database database(file);
  database.Run("CREATE TABLE watched (id INTEGER PRIMARY KEY, value INTEGER NOT NULL)");
  database.Run("CREATE TABLE other (id INTEGER PRIMARY KEY)");
  database.Run("INSERT INTO watched VALUES (1, 0)");
  database.Watch("watched");
  auto unchanged = [&, last = database.Changes()]() mutable {
    const auto now = database.Changes();
    return std::exchange(last, now) == now;
  };
  ASSERT_TRUE(unchanged());

  database.Value<int>("SELECT value FROM watched WHERE id = 1");
  database.Run("INSERT INTO other VALUES (1)");
  database.Run("UPDATE watched SET value = 1 WHERE id = 99");
  EXPECT_TRUE(unchanged());

  for (const char* change :
       {"INSERT INTO watched VALUES (2, 0)", "UPDATE watched SET value = 5 WHERE id = 1",
        "DELETE FROM watched WHERE id = 2"}) {
    database.Run(change);
    EXPECT_FALSE(unchanged()) << change;
  }

  {
    Database::Transaction transaction = database.Begin();
    database.Run("INSERT INTO other VALUES (2)");
  }
  EXPECT_FALSE(unchanged()) << "a rollback";

  {
    SQLite::Database another(file.string(), SQLite::OPEN_READWRITE);
    another.exec("UPDATE watched SET value = 7 WHERE id = 1");
  }
  EXPECT_FALSE(unchanged()) << "another connection";
  EXPECT_TRUE(unchanged());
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

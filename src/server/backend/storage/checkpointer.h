// Copies the write-ahead log back into the database file on a thread of its own. A copy writes a
// thousand pages or so and waits for the disk twice, which is many times a request's own work;
// done by the connection that commits, it would land on whichever request happened to fill the
// log.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>

#include <SQLiteCpp/Database.h>

struct sqlite3;

namespace kv::server {

class Checkpointer {
public:
  // Takes the copying over from `committer`, a connection to `file` in WAL mode, until this is
  // destroyed. Its commits only ring for a copy, unless the log has grown far past the length
  // at which they ring, when the committer copies as it used to.
  Checkpointer(SQLite::Database& committer, const std::filesystem::path& file);
  ~Checkpointer();
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

private:
  static int Committed(void* self, sqlite3* connection, const char* schema, int pages);
  void Copy(const std::stop_token& stop);

  SQLite::Database& committer_;
  SQLite::Database own_;
  std::mutex mutex_;
  std::condition_variable_any rung_;
  bool wanted_ = false;
  std::jthread thread_;  // Last, so that it stops before the rest goes.
};

}  // namespace kv::server

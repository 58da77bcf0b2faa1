#include "server/backend/storage/checkpointer.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "server/log.h"

namespace kv::server {
namespace {

// SQLite's own length for a copy, in pages.
constexpr int kPagesBeforeACopy = 1000;
// Should the thread fall behind, a log this long is copied by the committer after all.
constexpr int kPagesAtMost = 10 * kPagesBeforeACopy;
// Only for opening, while another process may be recovering the log; copies never wait.
constexpr int kBusyTimeoutMs = 5000;

}  // namespace

Checkpointer::Checkpointer(SQLite::Database& committer, const std::filesystem::path& file)
    : committer_(committer), own_(file.string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs) {
  // A connection copies only a log that it has opened, which its first read does.
  own_.execAndGet("SELECT count(*) FROM sqlite_schema");
  sqlite3_wal_hook(committer_.getHandle(), &Checkpointer::Committed, this);
  thread_ = std::jthread([this](const std::stop_token& stop) { Copy(stop); });
}

Checkpointer::~Checkpointer() {
  thread_.request_stop();
  thread_.join();
  sqlite3_wal_autocheckpoint(committer_.getHandle(), kPagesBeforeACopy);
}

int Checkpointer::Committed(void* self, sqlite3* connection, const char* schema, int pages) {
  if (pages >= kPagesAtMost) {
    sqlite3_wal_checkpoint_v2(connection, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  } else if (pages >= kPagesBeforeACopy) {
    auto& checkpointer = *static_cast<Checkpointer*>(self);
    {
      const std::scoped_lock lock(checkpointer.mutex_);
      checkpointer.wanted_ = true;
    }
    checkpointer.rung_.notify_one();
  }
  return SQLITE_OK;
}

void Checkpointer::Copy(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (rung_.wait(lock, stop, [this] { return wanted_; })) {
    wanted_ = false;
    lock.unlock();
    // Passive: it copies what no reader still needs, and never makes a commit wait.
    const int result = sqlite3_wal_checkpoint_v2(own_.getHandle(), nullptr,
                                                 SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (result != SQLITE_OK && result != SQLITE_BUSY) {
      LogProblem(fmt::format("Copying the database's log failed: {}", sqlite3_errstr(result)));
    }
    lock.lock();
  }
}

}  // namespace kv::server

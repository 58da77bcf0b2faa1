// Unix seconds in a file that several processes map: the games move it on as their virtual clocks
// run, and the server that they play on reads its time from it.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>

namespace kv {

class SharedClock {
public:
  // Makes the file, at `start`, unless it is there already.
  SharedClock(const std::filesystem::path& file, std::int64_t start);
  // Uses a file that another process has made.
  explicit SharedClock(const std::filesystem::path& file);
  ~SharedClock();
  SharedClock(const SharedClock&) = delete;
  SharedClock& operator=(const SharedClock&) = delete;

  std::int64_t Now() const { return seconds_->load(); }
  // The latest of the games' clocks counts: it never goes back.
  void MoveTo(std::int64_t seconds);

private:
  std::atomic<std::int64_t>* seconds_ = nullptr;
};

}  // namespace kv

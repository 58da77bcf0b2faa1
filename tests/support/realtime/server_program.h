// kickvale-server as a process of its own, on a port that the system picks.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include <sys/types.h>

namespace kv {

// Like fork, but the child never outlives the test, and a failure throws.
pid_t ForkChild();

class ServerProgram {
public:
  struct Settings {
    int port = 0;  // 0 lets the system pick one.
    bool acceptsStandInReceipts = false;
    // The file of a SharedClock: runs the tests' own build of the server, on that clock.
    std::string testClock;
  };

  explicit ServerProgram(const std::string& dataFolder) : ServerProgram(dataFolder, {}) {}
  ServerProgram(const std::string& dataFolder, const Settings& settings);
  // Stops it, and fails the test unless it stops cleanly.
  ~ServerProgram();
  ServerProgram(const ServerProgram&) = delete;
  ServerProgram& operator=(const ServerProgram&) = delete;

  // Ends it with SIGKILL, in the middle of whatever it does.
  void Kill();

  pid_t Process() const { return process_; }

  int port = 0;

private:
  pid_t process_ = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> output_{nullptr, std::fclose};
};

}  // namespace kv

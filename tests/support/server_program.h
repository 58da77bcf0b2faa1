// kickvale-server as a process of its own, on a port that the system picks.
#pragma once

#include <csignal>
#include <cstdio>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/install_folder.h"

namespace kv {

// Runs one server process for as long as the object lives. The constructor forks, points the
// child's standard output at a pipe and reads the port that the server prints there; the
// destructor sends SIGTERM, waits, and expects exit status 0.
class ServerProgram {
public:
  explicit ServerProgram(const std::string& dataFolder) {
    const std::string program = InstallFolder() / "kickvale-server";
    std::array<int, 2> output{};
    if (pipe(output.data()) != 0 || (process_ = fork()) < 0) throw std::runtime_error("No process");
    if (process_ == 0) {
      dup2(output[1], STDOUT_FILENO);
      execl(program.c_str(), program.c_str(), "--data", dataFolder.c_str(), "--listen",
            "127.0.0.1:0", nullptr);
      _exit(EXIT_FAILURE);
    }
    // With the parent's write end left open, the read below would never see the end of the output
    // if the child died early.
    close(output[1]);
    output_.reset(fdopen(output[0], "r"));
    // Blocks until the child has printed its line, so `port` is known once the constructor
    // returns.
    EXPECT_EQ(std::fscanf(output_.get(), "Listening on 127.0.0.1:%d", &port), 1);
  }

  ~ServerProgram() {
    int status = -1;
    kill(process_, SIGTERM);
    waitpid(process_, &status, 0);
    EXPECT_EQ(status, 0) << "the server did not stop cleanly";
  }

  int port = 0;

private:
  pid_t process_ = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> output_{nullptr, std::fclose};
};

}  // namespace kv

#include "support/realtime/server_program.h"

#include <csignal>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/install_folder.h"

namespace kv {

pid_t ForkChild() {
  std::fflush(nullptr);  // Or both processes would print what is still buffered.
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("No process");
  if (child == 0) prctl(PR_SET_PDEATHSIG, SIGKILL);
  return child;
}

ServerProgram::ServerProgram(const std::string& dataFolder, const Settings& settings) {
  const bool onTestClock = !settings.testClock.empty();
  const std::string program =
      InstallFolder() / (onTestClock ? "kickvale-test-server" : "kickvale-server");
  const std::string address = fmt::format("127.0.0.1:{}", settings.port);
  std::vector<const char*> arguments{program.c_str(), "--data", dataFolder.c_str(), "--listen",
                                     address.c_str()};
  if (settings.acceptsStandInReceipts) arguments.push_back("--accept-stand-in-receipts");
  if (onTestClock) arguments.insert(arguments.end(), {"--test-clock", settings.testClock.c_str()});
  arguments.push_back(nullptr);
  std::array<int, 2> output{};
  if (pipe(output.data()) != 0) throw std::runtime_error("No pipe");
  process_ = ForkChild();
  if (process_ == 0) {
    dup2(output[1], STDOUT_FILENO);
    execv(program.c_str(), const_cast<char* const*>(arguments.data()));
    _exit(EXIT_FAILURE);
  }
  close(output[1]);
  output_.reset(fdopen(output[0], "r"));
  EXPECT_EQ(std::fscanf(output_.get(), "Listening on 127.0.0.1:%d", &port), 1);
}

void ServerProgram::Kill() {
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
  process_ = 0;
}

ServerProgram::~ServerProgram() {
  if (process_ == 0) return;
  int status = -1;
  kill(process_, SIGTERM);
  waitpid(process_, &status, 0);
  EXPECT_EQ(status, 0) << "the server did not stop cleanly";
}

}  // namespace kv

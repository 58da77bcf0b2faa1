/*
 * Kills a child process while it keeps rewriting a file, then checks that the file holds one
 * complete version.
 */
#include "platform/data/files.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/temporary_folder.h"

namespace kv {
namespace {

// Large enough that a kill lands in the middle of writing one far more often than between two.
constexpr std::size_t kOldSize = 3'000'000;
// Both the length and the letter differ from the old content, so a cut or mixed file equals
// neither.
constexpr std::size_t kNewSize = 2'000'000;

TEST(Files, AKillDuringAWriteLeavesTheOldOrTheNewContent) {
  const TemporaryFolder folder;
  const auto file = folder / "saved";
  const std::string older(kOldSize, 'o');
  const std::string newer(kNewSize, 'n');
  WriteFileAtomically(file, older);

  for (const int milliseconds : {1, 3, 7, 15, 30}) {
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // The child never leaves this loop, so it cannot go on to run the rest of the test.
      for (bool flip = false;; flip = !flip) WriteFileAtomically(file, flip ? older : newer);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    // Proves that the kill ended the writer, not a failure of its own.
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto content = ReadFile(file);
    ASSERT_TRUE(content);
    EXPECT_TRUE(*content == older || *content == newer)
        << "after " << milliseconds << " ms the file holds " << content->size() << " bytes";
  }
}

}  // namespace
}  // namespace kv

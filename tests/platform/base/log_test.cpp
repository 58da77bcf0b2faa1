/*
 * Checks the two ways of surviving an exception: Guarded passes it to the failure listener, while
 * LogFailureOf only logs it at the level it is given.
 */
#include "platform/base/log.h"

#include <gmock/gmock.h>

namespace kv {
namespace {

TEST(Log, GuardedWorkReportsItsFailureAndReturns) {
  std::vector<std::string> failures;
  SetFailureListener([&](std::string_view line) { failures.emplace_back(line); });

  Guarded("a handler", [] { throw std::runtime_error("broken"); });

  EXPECT_THAT(failures, testing::ElementsAre("Failure in a handler: broken"));
  // The listener refers to a local vector and outlives this test unless it is cleared.
  SetFailureListener({});
}

TEST(Log, AnExpectedFailureIsLoggedAtItsLevelAndNotReported) {
  std::vector<std::string> failures;
  std::vector<std::pair<LogLevel, std::string>> lines;
  SetFailureListener([&](std::string_view line) { failures.emplace_back(line); });
  SetLogListener([&](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });

  bool ran = false;
  LogFailureOf(LogLevel::Warning, "Error with badge: ", [] { throw std::runtime_error("gone"); });
  // Work that succeeds must run without logging anything, so the list below holds only the
  // warning.
  LogFailureOf(LogLevel::Debug, "Ignored: ", [&] { ran = true; });

  EXPECT_THAT(lines,
              testing::ElementsAre(testing::Pair(LogLevel::Warning, "Error with badge: gone")));
  EXPECT_TRUE(ran);
  EXPECT_THAT(failures, testing::IsEmpty());
  SetLogListener({});
  SetFailureListener({});
}

}  // namespace
}  // namespace kv

#include "platform/base/log.h"

#include <gmock/gmock.h>

namespace kv {
namespace {

TEST(Log, GuardedWorkReportsItsFailureAndReturns) {
  std::vector<std::string> failures;
  SetFailureListener([&](std::string_view line) { failures.emplace_back(line); });

  Guarded("a handler", [] { throw std::runtime_error("broken"); });

  EXPECT_THAT(failures, testing::ElementsAre("Failure in a handler: broken"));
  SetFailureListener({});
}

}  // namespace
}  // namespace kv

#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/base/install_folder.h"
#include "platform/data/files.h"
#include "platform/system/profile.h"
#include "platform/temporary_folder.h"

namespace kv {
namespace {

TEST(GameProgram, RefusesToStartWithOneClearLine) {
  const TemporaryFolder folder;
  const Profile taken(folder / "taken");
  struct Case {
    const char* environment;
    const char* arguments;
    const char* complaint;
  };
  // The last names a compositor that cannot be reached, for want of a runtime folder.
  const Case cases[] = {{"", "--fast", "--fast"},
                        {"", "--profile taken", "in use"},
                        {"", "--profile /dev/null/saves", "/dev/null"},
                        {"", "--profile free", "display"},
                        {"WAYLAND_DISPLAY=wayland-0", "--profile free", "display"}};
  for (const auto& [environment, arguments, complaint] : cases) {
    const std::string command =
        fmt::format("cd '{}' && env -i {} timeout 60 '{}' {} 2>complaint", (folder / "").string(),
                    environment, (InstallFolder() / "kickvale").string(), arguments);
    EXPECT_NE(std::system(command.c_str()), 0) << arguments;
    const std::string said = ReadFile(folder / "complaint").value();
    EXPECT_THAT(said, testing::HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  }
}

}  // namespace
}  // namespace kv

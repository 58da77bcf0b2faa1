/*
 * Runs the real game program through the shell and judges it by its exit status and by what it
 * writes to standard error. Each test has a temporary folder of its own, which serves as the
 * working folder and receives that output in the file "complaint". The environment is emptied by
 * env -i, so a display of the machine running the tests cannot change the result.
 */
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
  // Holds this profile for the whole test, so that the case with "--profile taken" finds it in
  // use. It must live until the loop is over.
  const Profile taken(folder / "taken");
  struct Case {
    const char* environment;
    const char* arguments;
    const char* complaint;
  };
  // The last names a compositor that cannot be reached, for want of a runtime folder.
  const Case cases[] = {{"", "--fast", "--fast"},
                        {"", "--server nonsense", "HOST:PORT"},
                        {"", "--profile taken", "in use"},
                        {"", "--profile /dev/null/saves", "/dev/null"},
                        {"", "--profile free", "display"},
                        {"WAYLAND_DISPLAY=wayland-0", "--profile free", "display"}};
  for (const auto& [environment, arguments, complaint] : cases) {
    // The cd comes first, so that relative names such as "taken" and "complaint" lie in the
    // temporary folder.
    const std::string command =
        fmt::format("cd '{}' && env -i {} timeout 60 '{}' {} 2>complaint", (folder / "").string(),
                    environment, (InstallFolder() / "kickvale").string(), arguments);
    EXPECT_NE(std::system(command.c_str()), 0) << arguments;
    const std::string said = ReadFile(folder / "complaint").value();
    EXPECT_THAT(said, testing::HasSubstr(complaint));
    // Counting line ends makes sure that the complaint is a single, finished line with nothing
    // before or after it.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  }
}

// With a display that shows nothing, the game starts, says where the damaged file went, and plays
// on until the time-out stops it.
TEST(GameProgram, NamesWhereDamagedPreferencesWentAndPlaysOn) {
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder / "saves");
  std::filesystem::permissions(folder / "saves", std::filesystem::perms::owner_all);
  // The value after the colon is missing, so this is not valid JSON.
  WriteFileAtomically(folder / "saves/preferences.json", "{\"sound\":");
  const std::string command = fmt::format(
      "cd '{}' && env -i SDL_VIDEODRIVER=dummy timeout 3 '{}' --profile saves 2>complaint",
      (folder / "").string(), (InstallFolder() / "kickvale").string());

  // timeout exits with 124 when it had to stop the program itself, so this means that the game was
  // still running after three seconds.
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 124) << "the game stopped by itself";
  const std::string said = ReadFile(folder / "complaint").value();
  EXPECT_THAT(said, testing::HasSubstr("set aside as " + (folder / "saves").string()));
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  // The damaged text must be kept byte for byte under the new name.
  EXPECT_EQ(ReadFile(folder / "saves/preferences.json.damaged"), "{\"sound\":");
}

}  // namespace
}  // namespace kv

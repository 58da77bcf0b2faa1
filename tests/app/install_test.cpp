#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/base/install_folder.h"
#include "platform/data/files.h"
#include "platform/temporary_folder.h"

namespace kv {
namespace {

using testing::HasSubstr;
using testing::Not;

int ExitStatus(const std::string& command) {
  return WEXITSTATUS(std::system(command.c_str()));
}

// The installed programs must find their files beside their bin/, never in this build tree, so
// they are run from a folder that has nothing of the game in it.
TEST(Install, LaysTheGameOutForADesktopAndItPlaysFromAnyFolder) {
  const TemporaryFolder folder;
  // As for one user, whose profile is then in the same folder as the game's files.
  const std::filesystem::path home = folder / "home";
  const std::filesystem::path prefix = home / ".local";
  const std::filesystem::path elsewhere = folder / "elsewhere";
  std::filesystem::create_directory(elsewhere);
  ASSERT_EQ(ExitStatus(fmt::format("'{}' --install '{}' --prefix '{}' >'{}' 2>&1",
                                   KICKVALE_CMAKE_COMMAND, InstallFolder().string(),
                                   prefix.string(), (folder / "installing").string())),
            0)
      << ReadFile(folder / "installing").value_or("");

  for (const char* file :
       {"bin/kickvale", "bin/kickvale-server", "share/kickvale/assets/art/index.txt",
        "share/kickvale/assets/art/Kit/AppIcon.png",
        "share/kickvale/assets/fonts/LeagueSpartan-Black.otf", "share/kickvale/assets/sounds/Home",
        "share/kickvale/assets/text/Xml", "share/kickvale/content/cards/players.json",
        "share/icons/hicolor/256x256/apps/kickvale.png"}) {
    EXPECT_TRUE(std::filesystem::exists(prefix / file)) << file;
  }
  const std::string entry = ReadFile(prefix / "share/applications/kickvale.desktop").value_or("");
  EXPECT_THAT(entry, HasSubstr(fmt::format("\nExec={}\n", (prefix / "bin/kickvale").string())));
  EXPECT_THAT(entry, HasSubstr("\nIcon=kickvale\n"));

  // With a display that shows nothing, the game plays until the time-out stops it.
  const std::string play =
      fmt::format("cd '{}' && env -i HOME='{}' SDL_VIDEODRIVER=dummy timeout 5 '{}' 2>complaint",
                  elsewhere.string(), home.string(), (prefix / "bin/kickvale").string());
  EXPECT_EQ(ExitStatus(play), 124) << ReadFile(elsewhere / "complaint").value_or("");
  const std::string log = ReadFile(prefix / "share/kickvale/kickvale.log").value_or("");
  EXPECT_THAT(log, HasSubstr("Connected to the relay"));
  EXPECT_THAT(log, Not(HasSubstr("[error]")));

  const std::string serve =
      fmt::format("cd '{}' && timeout 2 '{}' --data data --listen 127.0.0.1:0 >said",
                  elsewhere.string(), (prefix / "bin/kickvale-server").string());
  EXPECT_EQ(ExitStatus(serve), 124);
  EXPECT_THAT(ReadFile(elsewhere / "said").value_or(""), HasSubstr("Listening on 127.0.0.1:"));
}

}  // namespace
}  // namespace kv

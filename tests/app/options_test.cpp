/*
 * Checks how command line arguments become Options, and that mistakes are refused with
 * std::invalid_argument.
 */
#include "app/options.h"

#include <gmock/gmock.h>

namespace kv {
namespace {

// The program's name goes in front, as argument zero is not an option.
Options Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "kickvale");
  return Options::Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, AreRead) {
  EXPECT_FALSE(Parse({}).server);
  const Options options = Parse({"--profile", "saves", "--fullscreen", "--server", "host:81"});
  EXPECT_EQ(options.profileFolder, "saves");
  EXPECT_TRUE(options.fullScreen);
  // One port serves both: 81 ends up in the backend's address and as the relay's port. Without a
  // port the relay's is 7460, and a closing slash is dropped from the address.
  EXPECT_EQ(options.server->backendUrl, "http://host:81");
  EXPECT_EQ(options.server->relayPort, 81);
  EXPECT_EQ(ServerAddress::Parse("http://host").relayPort, 7460);
  EXPECT_EQ(ServerAddress::Parse("https://host/").backendUrl, "https://host");
  EXPECT_EQ(Parse({"--support", "https://help.test"}).supportAddress, "https://help.test");
  EXPECT_THAT(Parse({"--help"}).answer, testing::HasSubstr("--profile"));
  EXPECT_THAT(Parse({"--version"}).answer, testing::HasSubstr(GameVersion()));
}

TEST(Options, MistakesAreRefused) {
  EXPECT_THROW(Parse({"--fast"}), std::invalid_argument);
  EXPECT_THROW(Parse({"--support", "help.test"}), std::invalid_argument);
  EXPECT_THROW(Parse({"--profile"}), std::invalid_argument);
  // The ports 0 and 65536 lie just outside the range 1 to 65535. The others lack a host or a port,
  // have a port too many or not a number, or use a foreign scheme.
  for (const char* address : {"", "nonsense", ":80", "host:", "host:0", "host:65536", "host:x",
                              "host:80:81", "ftp://host", "http://:80"}) {
    EXPECT_THROW(Parse({"--server", address}), std::invalid_argument) << address;
  }
}

}  // namespace
}  // namespace kv

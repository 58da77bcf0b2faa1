/*
 * Opens profiles in temporary folders and checks the device id, the permissions and the refusals.
 * A Profile holds its folder while it lives, so most tests use temporaries that let go at the end
 * of the statement, and one keeps a Profile alive to provoke the refusal.
 */
#include "platform/system/profile.h"

#include <gmock/gmock.h>

#include "platform/temporary_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

auto FailsWith(const char* words) {
  return testing::ThrowsMessage<ProfileError>(testing::HasSubstr(words));
}

TEST(Profile, IsPrivateAndKeepsADeviceIdOfItsOwn) {
  const TemporaryFolder folder;
  const std::string id = Profile(folder / "new/one").DeviceId();

  EXPECT_EQ(fs::status(folder / "new/one").permissions(), fs::perms::owner_all);
  EXPECT_EQ(Profile(folder / "new/one").DeviceId(), id);
  EXPECT_NE(Profile(folder / "two").DeviceId(), id);
}

TEST(Profile, ClosesAnEmptyFolderOrItsOwnButNoOtherThatIsOpen) {
  const TemporaryFolder folder;
  const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read |
                         fs::perms::group_exec | fs::perms::others_exec;
  const auto openFolder = [&](const char* name) {
    fs::create_directory(folder / name);
    // Set separately, because the process's umask may take bits away from a newly created folder.
    fs::permissions(folder / name, open);
    return folder / name;
  };
  const fs::path empty = openFolder("empty");
  // Makes the folder a profile's own before its permissions are loosened.
  Profile(folder / "loosened").DeviceId();
  fs::permissions(folder / "loosened", open);
  const fs::path home = openFolder("home");
  WriteFileAtomically(home / "notes.txt", "mine");

  for (const fs::path& accepted : {empty, folder / "loosened"}) {
    // The braces matter: with parentheses this would declare a variable named accepted instead of
    // opening a profile.
    Profile{accepted};
    EXPECT_EQ(fs::status(accepted).permissions(), fs::perms::owner_all) << accepted;
  }
  EXPECT_THAT([&] { Profile{home}; }, FailsWith("holds other files"));
  // A refused folder must be left as it was, with neither its permissions changed nor an id
  // written.
  EXPECT_EQ(fs::status(home).permissions(), open);
  EXPECT_FALSE(fs::exists(home / "device_id"));
}

TEST(Profile, RefusesAFolderThatIsInUseUnwritableOrShared) {
  const TemporaryFolder folder;
  const Profile first(folder / "used");
  WriteFileAtomically(folder / "file", "");
  fs::create_directory(folder / "shared");
  // Open to all with the sticky bit, as /tmp usually is.
  fs::permissions(folder / "shared", fs::perms::all | fs::perms::sticky_bit);

  EXPECT_THAT([&] { return Profile(folder / "used").DeviceId(); }, FailsWith("already in use"));
  // No folder can be made below a regular file, whatever the user's rights.
  EXPECT_THAT([&] { return Profile(folder / "file/below").DeviceId(); }, FailsWith("Cannot write"));
  EXPECT_THAT([&] { return Profile(folder / "shared").DeviceId(); }, FailsWith("shared folder"));
}

}  // namespace
}  // namespace kv

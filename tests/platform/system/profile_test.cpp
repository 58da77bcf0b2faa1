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

TEST(Profile, RefusesAFolderThatIsInUseUnwritableOrShared) {
  const TemporaryFolder folder;
  const Profile first(folder / "used");
  WriteFileAtomically(folder / "file", "");
  fs::create_directory(folder / "shared");
  fs::permissions(folder / "shared", fs::perms::all | fs::perms::sticky_bit);

  EXPECT_THAT([&] { return Profile(folder / "used").DeviceId(); }, FailsWith("already in use"));
  EXPECT_THAT([&] { return Profile(folder / "file/below").DeviceId(); }, FailsWith("Cannot write"));
  EXPECT_THAT([&] { return Profile(folder / "shared").DeviceId(); }, FailsWith("shared folder"));
}

}  // namespace
}  // namespace kv

#include "platform/system/profile.h"

#include <array>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/core.h>
#include <sodium.h>
#include <sys/file.h>

#include "platform/base/install_folder.h"
#include "platform/data/text.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDeviceIdBytes = 16;
constexpr const char* kDeviceIdFile = "device_id";

fs::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && fs::path(value).is_absolute() ? value : fs::path();
}

// An install for one user, under ~/.local, puts the game's own files in the folder that is its
// profile by default.
bool HoldsThisInstall(const fs::path& folder) {
  if (DataFolder() == InstallFolder()) return false;
  std::error_code error;
  return fs::equivalent(folder, DataFolder(), error);
}

std::string NewDeviceId() {
  if (sodium_init() < 0) throw ProfileError("There is no source of random numbers");
  std::array<unsigned char, kDeviceIdBytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  std::string id;
  for (const unsigned char byte : bytes) id += fmt::format("{:02x}", byte);
  return id;
}

}  // namespace

fs::path Profile::DefaultFolder() {
  if (const auto data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
    return data / "kickvale";
  }
  if (const auto home = FolderFromEnvironment("HOME"); !home.empty()) {
    return home / ".local/share/kickvale";
  }
  throw ProfileError("There is no home folder to keep the profile in; name one with --profile");
}

Profile::Profile(const fs::path& folder) {
  try {
    folder_ = fs::absolute(folder);
    MakePrivateFolder();
    Lock();
    LoadDeviceId();
  } catch (const std::system_error& failure) {
    throw ProfileError(
        fmt::format("Cannot write the profile {}: {}", folder.string(), failure.code().message()));
  }
}

void Profile::MakePrivateFolder() const {
  const bool isNew = fs::create_directories(folder_);
  const fs::perms permissions = fs::status(folder_).permissions();
  // Closing a folder such as /tmp to everyone else would break the machine.
  if ((permissions & fs::perms::sticky_bit) != fs::perms::none) {
    throw ProfileError(fmt::format("The shared folder {} cannot be a profile", folder_.string()));
  }
  constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;
  if ((permissions & kOthers) == fs::perms::none) return;
  // Nor may a mistyped folder, such as the home folder or /usr, be closed along with all it holds.
  const bool isOurs = fs::exists(folder_ / kDeviceIdFile) || HoldsThisInstall(folder_);
  if (!isNew && !fs::is_empty(folder_) && !isOurs) {
    throw ProfileError(
        fmt::format("The folder {} holds other files and is open to other users; name a new one "
                    "for the profile",
                    folder_.string()));
  }
  fs::permissions(folder_, kOthers, fs::perm_options::remove);
}

void Profile::Lock() {
  lock_.emplace(folder_ / "lock", O_RDWR | O_CREAT);
  if (::flock(lock_->Get(), LOCK_EX | LOCK_NB) == 0) return;
  if (errno != EWOULDBLOCK) throw std::system_error(errno, std::generic_category());
  throw ProfileError(fmt::format("The profile {} is already in use", folder_.string()));
}

void Profile::LoadDeviceId() {
  const fs::path file = folder_ / kDeviceIdFile;
  const auto stored = ReadFile(file);
  // A new id in place of one that is merely unreadable would lose the player's account.
  if (!stored && fs::exists(file)) throw ProfileError(fmt::format("Cannot read {}", file.string()));
  deviceId_ = Trim(stored.value_or(""));
  if (!deviceId_.empty()) return;
  deviceId_ = NewDeviceId();
  WriteFileAtomically(file, deviceId_ + '\n');
}

}  // namespace kv

// The private folder that holds everything the game keeps for one player. It is locked against
// other copies of the game for as long as this object lives.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/data/files.h"

namespace kv {

// Its text is one line, fit to be shown to the player.
class ProfileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class Profile {
public:
  // In the user's XDG data folder. Throws ProfileError when there is none.
  static std::filesystem::path DefaultFolder();

  // Creates the folder on first use. Throws ProfileError when it is unwritable or in use.
  explicit Profile(const std::filesystem::path& folder);

  std::filesystem::path PreferencesFile() const { return folder_ / "preferences.json"; }
  std::filesystem::path LogFile() const { return folder_ / "kickvale.log"; }
  std::filesystem::path DatabaseFile() const { return folder_ / "kickvale.db"; }

  // Drawn at random once. The backend knows the player by it, so it is a secret.
  const std::string& DeviceId() const { return deviceId_; }

private:
  void MakePrivateFolder() const;
  void Lock();
  void LoadDeviceId();

  std::filesystem::path folder_;
  std::optional<FileDescriptor> lock_;
  std::string deviceId_;
};

}  // namespace kv

#include "platform/base/install_folder.h"

namespace kv {

std::filesystem::path InstallFolder() {
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

// The build tree is tried first, so that a build never plays with the files of an older install.
std::filesystem::path DataFolder() {
  static const auto folder = [] {
    const std::filesystem::path programs = InstallFolder();
    const std::filesystem::path installed = programs.parent_path() / "share" / "kickvale";
    const bool isBuildTree = std::filesystem::exists(programs / "assets");
    return isBuildTree || !std::filesystem::exists(installed) ? programs : installed;
  }();
  return folder;
}

}  // namespace kv

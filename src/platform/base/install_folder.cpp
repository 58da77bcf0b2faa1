#include "platform/base/install_folder.h"

namespace kv {

std::filesystem::path InstallFolder() {
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

}  // namespace kv

// Where the running program and the files that ship with it are.
#pragma once

#include <filesystem>

namespace kv {

// The folder of the running program, whatever the working directory.
std::filesystem::path InstallFolder();

inline std::filesystem::path AssetFolder() {
  return InstallFolder() / "assets";
}

}  // namespace kv

// Where the running program and the files that ship with it are.
#pragma once

#include <filesystem>

namespace kv {

// The folder of the running program, whatever the working directory.
std::filesystem::path InstallFolder();

// The folder that holds assets/ and content/: beside the program in the build tree, and
// share/kickvale beside its bin/ once installed.
std::filesystem::path DataFolder();

inline std::filesystem::path AssetFolder() {
  return DataFolder() / "assets";
}

inline std::filesystem::path ContentFolder() {
  return DataFolder() / "content";
}

}  // namespace kv

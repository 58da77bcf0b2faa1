// Reading and safely replacing small files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Leaves the old or the new content whenever the process is killed, in a file that only its owner
// can read. Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// Owns an open file descriptor.
class FileDescriptor {
public:
  // Opens with the flags of open(2); a new file is private to its owner. Throws std::system_error.
  FileDescriptor(const std::filesystem::path& file, int flags);
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int Get() const { return descriptor_; }

private:
  int descriptor_;
};

}  // namespace kv

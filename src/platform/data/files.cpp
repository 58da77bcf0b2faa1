#include "platform/data/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace kv {
namespace {

[[noreturn]] void ThrowLastError(const std::filesystem::path& file) {
  throw std::system_error(errno, std::generic_category(), file.string());
}

void WriteAndSync(const std::filesystem::path& file, std::string_view content) {
  const FileDescriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
  while (!content.empty()) {
    const auto written = ::write(output.Get(), content.data(), content.size());
    if (written < 0 && errno != EINTR) ThrowLastError(file);
    if (written > 0) content.remove_prefix(written);
  }
  if (::fsync(output.Get()) != 0) ThrowLastError(file);
}

}  // namespace

FileDescriptor::FileDescriptor(const std::filesystem::path& file, int flags)
    : descriptor_(::open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
  if (descriptor_ < 0) ThrowLastError(file);
}

FileDescriptor::~FileDescriptor() {
  ::close(descriptor_);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  // A read that fails part of the way gives nothing, never the part read so far.
  std::string content;
  char buffer[1 << 14];
  for (;;) {
    const auto got = ::read(descriptor, buffer, sizeof buffer);
    if (got > 0) {
      content.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      ::close(descriptor);
      return std::nullopt;
    }
  }
  ::close(descriptor);
  return content;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
  const std::filesystem::path draft = file.string() + ".new";
  WriteAndSync(draft, content);
  std::filesystem::rename(draft, file);
}

}  // namespace kv

#include "support/online/shared_clock.h"

#include <stdexcept>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace kv {
namespace {

using Seconds = std::atomic<std::int64_t>;

Seconds* Map(const std::filesystem::path& file, int flags) {
  const int descriptor = open(file.c_str(), O_RDWR | flags, 0600);
  if (descriptor < 0) throw std::runtime_error("Cannot open the clock's file " + file.string());
  const bool sized = ftruncate(descriptor, sizeof(Seconds)) == 0;
  void* memory =
      sized ? mmap(nullptr, sizeof(Seconds), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0)
            : MAP_FAILED;
  close(descriptor);
  if (memory == MAP_FAILED) throw std::runtime_error("Cannot map the clock's file");
  return static_cast<Seconds*>(memory);
}

}  // namespace

SharedClock::SharedClock(const std::filesystem::path& file, std::int64_t start)
    : seconds_(Map(file, O_CREAT)) {
  std::int64_t zero = 0;
  seconds_->compare_exchange_strong(zero, start);
}

SharedClock::SharedClock(const std::filesystem::path& file) : seconds_(Map(file, 0)) {}

SharedClock::~SharedClock() {
  munmap(seconds_, sizeof(Seconds));
}

void SharedClock::MoveTo(std::int64_t seconds) {
  std::int64_t known = seconds_->load();
  while (known < seconds && !seconds_->compare_exchange_weak(known, seconds)) {
  }
}

}  // namespace kv

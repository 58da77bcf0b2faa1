#include "platform/system/allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kv {
namespace {

// The library's own starting point, and small beside any picture.
constexpr int kLargeBlockBytes = 128 * 1024;

}  // namespace

void GiveLargeBlocksTheirOwnPages() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace kv

#include "platform/system/allocator.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace kv {

void GiveLargeBlocksTheirOwnPages() {
#if defined(M_MMAP_THRESHOLD)
  // The library's own starting point, and small beside any picture.
  constexpr int kLargeBlockBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace kv

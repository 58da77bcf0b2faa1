#include "platform/system/allocator.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace kv {

void SetUpHeap() {
#if defined(M_MMAP_THRESHOLD)
  // The library's own starting point, and small beside any picture.
  constexpr int kLargeBlockBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
#if defined(M_ARENA_MAX)
  // The main thread's, and one that the others share.
  constexpr int kHeaps = 2;
  mallopt(M_ARENA_MAX, kHeaps);
#endif
}

void GiveBackFreeMemory() {
#if __has_include(<malloc.h>)
  malloc_trim(0);
#endif
}

}  // namespace kv

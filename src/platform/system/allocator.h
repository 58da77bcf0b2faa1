// How the process asks the C library for memory.
#pragma once

namespace kv {

// The C library raises its threshold for giving a large block pages of its own each time such a
// block is freed. After that, the pictures that come and go are carved out of the heap, whose
// holes are never given back. A fixed threshold returns each large picture's memory as soon as it
// is freed. Call it first thing in main.
void GiveLargeBlocksTheirOwnPages();

}  // namespace kv

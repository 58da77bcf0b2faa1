// How the process asks the C library for memory.
#pragma once

namespace kv {

// Sets the C library's heap up for a program whose pictures come and go, from several threads.
// Call it first thing in main.
// - The library raises its threshold for giving a large block pages of its own each time such a
//   block is freed. After that, the pictures are carved out of the heap, whose holes are never
//   given back. A fixed threshold returns each large picture's memory as soon as it is freed.
// - Each thread that allocates would otherwise get a heap of its own, up to eight a core, and keep
//   the holes left in it: the picture decoders' and the graphics driver's threads are many.
void SetUpHeap();

// Gives the system back the heap's free pages, those of the holes too: for after many small blocks
// were freed at once. It takes a fraction of a millisecond.
void GiveBackFreeMemory();

}  // namespace kv

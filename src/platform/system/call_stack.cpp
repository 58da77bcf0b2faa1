/*
 * Turns the calling thread's stack into text, a line a frame.
 */
#include "platform/system/call_stack.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <execinfo.h>

namespace kv {

std::string CallStackText() {
  constexpr int kMostFrames = 16;
  std::array<void*, kMostFrames> frames{};
  const int count = backtrace(frames.data(), kMostFrames);
  // The strings lie in the same block as the array, so one free releases both.
  const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count),
                                                           &std::free);
  std::string text;
  // Frame 0 is this function itself.
  for (int i = 1; lines && i < count; ++i) text.append(lines.get()[i]).push_back('\n');
  return text;
}

}  // namespace kv

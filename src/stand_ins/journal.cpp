/*
 * Logs each entry before storing it, since the move gives the string away; the 501st pushes out
 * the first.
 */
#include "stand_ins/journal.h"

#include "platform/base/log.h"

namespace kv {

void Journal::Add(std::string entry) {
  constexpr std::size_t kMostEntries = 500;
  LogDebug("[{}] {}", name_, entry);
  if (entries_.size() == kMostEntries) entries_.erase(entries_.begin());
  entries_.push_back(std::move(entry));
}

}  // namespace kv

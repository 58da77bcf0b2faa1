// What a stand-in has been told: the latest entries, which also go to the log at debug level.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kv {

class Journal {
public:
  explicit Journal(std::string name) : name_(std::move(name)) {}

  void Add(std::string entry);
  // The oldest first.
  const std::vector<std::string>& Entries() const { return entries_; }
  // The same, leaving it empty.
  std::vector<std::string> Take() { return std::exchange(entries_, {}); }

private:
  std::string name_;
  std::vector<std::string> entries_;
};

}  // namespace kv

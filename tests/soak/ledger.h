// A file of lines that survives the death of the process that writes it: each line is on the disk
// before Write returns.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class Ledger {
public:
  explicit Ledger(std::filesystem::path file) : file_(std::move(file)) {}

  void Write(std::string_view line) const;
  std::vector<std::string> Lines() const;
  // The lines that begin with `word` and a space, without them.
  std::vector<std::string> Entries(std::string_view word) const;

private:
  std::filesystem::path file_;
};

}  // namespace kv

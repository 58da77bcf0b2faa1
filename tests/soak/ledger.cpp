#include "soak/ledger.h"

#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace kv {

void Ledger::Write(std::string_view line) const {
  const int file = open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) throw std::runtime_error("Cannot open the ledger");
  std::string text(line);
  text += '\n';
  const bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const bool synced = fsync(file) == 0;
  close(file);
  if (!written || !synced) throw std::runtime_error("Cannot write the ledger");
}

std::vector<std::string> Ledger::Lines() const {
  std::ifstream input(file_);
  std::vector<std::string> lines;
  for (std::string line; std::getline(input, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Ledger::Entries(std::string_view word) const {
  const std::string prefix = std::string(word) + ' ';
  std::vector<std::string> entries;
  for (const std::string& line : Lines()) {
    if (line.starts_with(prefix)) entries.push_back(line.substr(prefix.size()));
  }
  return entries;
}

}  // namespace kv

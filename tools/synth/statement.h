// One line of a recipe: `keyword argument option=number ... : pattern`.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace kv::synth {

class Statement {
public:
  // `place` is "file:line", which opens every complaint about this statement.
  Statement(const std::string& text, std::string place);

  const std::string& Keyword() const { return keyword_; }
  const std::string& Place() const { return place_; }
  const std::string& Argument() const;
  const std::vector<std::string>& Pattern() const;

  // Consumes an option, which must lie in least..most.
  double Take(const std::string& option, double fallback, double least, double most);
  void RefuseUntakenOptions() const;

  double Number(const std::string& word, double least, double most) const;
  [[noreturn]] void Fail(const std::string& complaint) const;

private:
  void AddWord(const std::string& word);

  std::string place_;
  std::string keyword_;
  std::string argument_;
  std::map<std::string, std::string> options_;
  std::vector<std::string> pattern_;
};

// The statements of a file, without its comments and empty lines.
std::vector<Statement> ReadStatements(std::istream& text, const std::string& fileName);

}  // namespace kv::synth

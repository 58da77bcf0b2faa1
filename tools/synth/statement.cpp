/*
 * Splits each line into keyword, argument, options and pattern, and leaves their meaning to the
 * caller. Take removes the option it reads, so RefuseUntakenOptions, called after the last Take,
 * finds the names that nobody asked for. Errors go through Fail, which puts the statement's place
 * in front.
 */
#include "synth/statement.h"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace kv::synth {

Statement::Statement(const std::string& text, std::string place) : place_(std::move(place)) {
  std::istringstream words(text);
  bool inPattern = false;
  // A comment starts a word, since '#' inside one is a sharp.
  for (std::string word; words >> word && word.front() != '#';) {
    // Only a ':' that stands as a word of its own opens the pattern, so spaces around it are
    // required.
    if (word == ":") {
      inPattern = true;
    } else if (!inPattern) {
      AddWord(word);
    } else if (word != "|") {
      pattern_.push_back(word);
    }
  }
  if (inPattern && keyword_.empty()) Fail("a pattern needs a statement before it");
}

void Statement::AddWord(const std::string& word) {
  const auto equals = word.find('=');
  if (keyword_.empty()) {
    keyword_ = word;
  } else if (equals != std::string::npos) {
    // Options and the argument may come in either order, and a repeated option keeps its last
    // value.
    options_[word.substr(0, equals)] = word.substr(equals + 1);
  } else if (argument_.empty()) {
    argument_ = word;
  } else {
    Fail("unexpected '" + word + "'");
  }
}

const std::string& Statement::Argument() const {
  if (argument_.empty()) Fail("'" + keyword_ + "' needs an argument");
  return argument_;
}

const std::vector<std::string>& Statement::Pattern() const {
  if (pattern_.empty()) Fail("'" + keyword_ + "' needs a pattern after ' : '");
  return pattern_;
}

double Statement::Take(const std::string& option, double fallback, double least, double most) {
  const auto taken = options_.extract(option);
  // The range applies to a written value only; the fallback is returned unchecked.
  return taken ? Number(taken.mapped(), least, most) : fallback;
}

void Statement::RefuseUntakenOptions() const {
  if (!options_.empty()) Fail("unknown option '" + options_.begin()->first + "'");
}

double Statement::Number(const std::string& word, double least, double most) const {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // The whole word must be used up, so '12x' fails. The range test is negated because from_chars
  // accepts 'nan', which would pass a test for being too small or too large.
  if (error != std::errc() || stop != end || !(value >= least && value <= most)) {
    std::ostringstream complaint;
    complaint << "'" << word << "' is not a number from " << least << " to " << most;
    Fail(complaint.str());
  }
  return value;
}

void Statement::Fail(const std::string& complaint) const {
  throw std::runtime_error(place_ + ": " + complaint);
}

std::vector<Statement> ReadStatements(std::istream& text, const std::string& fileName) {
  std::vector<Statement> statements;
  int lineNumber = 0;
  for (std::string line; std::getline(text, line);) {
    // Empty lines and comments are counted too, so that the place matches the file.
    Statement statement(line, fileName + ":" + std::to_string(++lineNumber));
    if (!statement.Keyword().empty()) statements.push_back(std::move(statement));
  }
  return statements;
}

}  // namespace kv::synth

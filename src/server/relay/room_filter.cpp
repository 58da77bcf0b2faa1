/*
 * Turns the text of a filter into a tree of RoomFilter nodes and tests a room's properties against
 * it. The Parser's methods each eat their part from the front of rest_ and share one failed_ flag,
 * which is read only at the end. Matches then walks the tree: inner nodes combine their operands,
 * and leaves go to Compares.
 */
#include "server/relay/room_filter.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace kv::server {
namespace {

constexpr std::array<std::string_view, 5> kKeys = {"C0", "C1", "C2", "C3", "C4"};

}  // namespace

// Recursive descent. A mistake is noted and parsing runs on: every loop takes a token, so it ends.
class RoomFilter::Parser {
public:
  explicit Parser(std::string_view text) : rest_(text) {}

  std::optional<RoomFilter> Whole() {
    RoomFilter filter = Expression(0);
    SkipBlanks();
    // Text left over is a mistake too, as in "C0=1 C1=2", where no separator follows the first
    // comparison.
    if (failed_ || !rest_.empty()) return std::nullopt;
    return filter;
  }

private:
  RoomFilter Expression(int depth) {
    return Series(Kind::AnyOf, "OR", [&] { return Term(depth); });
  }

  RoomFilter Term(int depth) {
    return Series(Kind::AllOf, "AND", [&] { return Atom(depth); });
  }

  // Wraps even a single operand: "C0=1" becomes an AnyOf holding an AllOf holding the comparison.
  // At least one operand is always there, so all_of never passes on an empty list.
  template <typename Operand>
  RoomFilter Series(Kind kind, std::string_view separator, Operand operand) {
    RoomFilter series;
    series.kind_ = kind;
    do {
      series.operands_.push_back(operand());
    } while (Take(separator));
    return series;
  }

  RoomFilter Atom(int depth) {
    // Bounds the recursion. Depth starts at 0, so eight nested brackets are taken; a ninth is left
    // in place, where Key() fails on it.
    if (depth == kMaxDepth || !Take("(")) return Comparison();
    RoomFilter inner = Expression(depth + 1);
    Expect(Take(")"));
    return inner;
  }

  RoomFilter Comparison() {
    RoomFilter comparison;
    comparison.key_ = Key();
    comparison.kind_ = Operator();
    comparison.number_ = Number();
    return comparison;
  }

  std::string_view Key() {
    for (const std::string_view key : kKeys) {
      if (Take(key)) return key;
    }
    failed_ = true;
    return {};
  }

  Kind Operator() {
    if (Take("<=")) return Kind::AtMost;
    if (Take(">=")) return Kind::AtLeast;
    Expect(Take("="));
    return Kind::Equal;
  }

  std::int64_t Number() {
    SkipBlanks();
    std::int64_t number = 0;
    // When there is no number, `end` stays at the start and nothing is eaten. One too large for 64
    // bits fails as well.
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    Expect(error == std::errc{});
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return number;
  }

  bool Take(std::string_view token) {
    SkipBlanks();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  // With only blanks left the search gives npos, which min cuts down to the size of the rest.
  void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t"), rest_.size())); }
  void Expect(bool found) { failed_ = failed_ || !found; }

  std::string_view rest_;
  bool failed_ = false;
};

std::optional<RoomFilter> RoomFilter::Parse(std::string_view text) {
  if (text.size() > kMaxLength) return std::nullopt;
  return Parser(text).Whole();
}

bool RoomFilter::Matches(const protocol::Properties& properties) const {
  const auto matches = [&](const RoomFilter& operand) { return operand.Matches(properties); };
  if (kind_ == Kind::AnyOf) return std::ranges::any_of(operands_, matches);
  if (kind_ == Kind::AllOf) return std::ranges::all_of(operands_, matches);
  return Compares(properties);
}

bool RoomFilter::Compares(const protocol::Properties& properties) const {
  const auto found = properties.find(key_);
  if (found == properties.end()) return false;
  // number_ is wider than the value, so a bound such as 3000000000 still compares correctly.
  const auto* value = std::get_if<std::int32_t>(&found->second);
  if (!value) return false;
  if (kind_ == Kind::AtMost) return *value <= number_;
  if (kind_ == Kind::AtLeast) return *value >= number_;
  return *value == number_;
}

}  // namespace kv::server

// The expression by which a random join chooses among rooms.
//
//   expr := term { "OR" term }
//   term := atom { "AND" atom }
//   atom := "(" expr ")" | key op int
//   key  := "C0" | "C1" | "C2" | "C3" | "C4"
//   op   := "=" | "<=" | ">="
//   int  := [ "-" ] digits
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/messages.h"

namespace kv::server {

class RoomFilter {
public:
  static constexpr std::size_t kMaxLength = 256;
  static constexpr int kMaxDepth = 8;

  // Nothing when the text is malformed, too long or nested too deeply.
  static std::optional<RoomFilter> Parse(std::string_view text);

  // A comparison with a key that is absent, or that holds a text, is false.
  bool Matches(const protocol::Properties& properties) const;

private:
  class Parser;
  enum class Kind { AnyOf, AllOf, Equal, AtMost, AtLeast };

  bool Compares(const protocol::Properties& properties) const;

  Kind kind_ = Kind::AnyOf;
  std::vector<RoomFilter> operands_;
  std::string key_;
  std::int64_t number_ = 0;
};

}  // namespace kv::server

// One move in a match log, such as "-1,5,3,2": its sender, its code and up to two numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/realtime/realtime_types.h"

namespace kv {

class MatchRecord {
public:
  // A message that a log does not keep, or that lacks its payload, leaves only its sender: "1,".
  static std::string Write(bool byUser, std::uint8_t code, const EventPayload& payload);

  explicit MatchRecord(std::string_view text);

  bool IsUsers() const;
  bool Is(std::uint8_t code) const { return Code() == code; }
  std::optional<int> Code() const;
  // The first number. Throws when it cannot be read.
  int Subject() const;
  // The second number, or 0.
  int Detail() const;
  bool HasSubjectOf(const MatchRecord& other) const;

private:
  std::string_view Field(std::size_t index) const;

  std::vector<std::string> fields_;
};

}  // namespace kv

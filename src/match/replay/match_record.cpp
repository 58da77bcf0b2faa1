/*
 * Turns one move into a line of comma-separated text and reads such a line back. Write puts the
 * sender first and leaves the rest to Body, which picks the numbers to keep by the code. The
 * constructor splits a line at its commas, and the getters look the pieces up by position, reading
 * a missing piece as empty text.
 */
#include "match/replay/match_record.h"

#include <fmt/core.h>

#include "match/online/match_event.h"
#include "platform/data/text.h"

namespace kv {
namespace {

constexpr std::string_view kUser = "1";
constexpr std::string_view kRival = "-1";

enum FieldIndex : std::size_t { kSender, kCode, kSubject, kDetail };

// The subject is required and the detail is not: without a subject the whole body is empty, code
// included, while a missing detail is written as 0. A subject of 3 with no detail gives the code
// followed by ",3,0".
std::string Body(std::uint8_t code, const EventValues& values) {
  const auto subject = ValueAt(values, EventKey::kSubject);
  const auto withSubject = [&] { return subject ? fmt::format("{},{}", code, *subject) : ""; };
  const auto withDetail = [&](std::uint8_t key) {
    return subject ? fmt::format("{},{}", withSubject(), ValueAt(values, key).value_or(0)) : "";
  };
  switch (code) {
    case MatchEvent::EvCard:
      return withDetail(EventKey::kTablePosition);
    case MatchEvent::EvAttack:
      return withDetail(EventKey::kDefender);
    case MatchEvent::EvMagicCard:
    case MatchEvent::EvSkill:
      return withDetail(EventKey::kTarget);
    case MatchEvent::EvDrawCard:
      return withDetail(EventKey::kDrawnCard);
    case MatchEvent::EvAttackKeeper:
    case MatchEvent::EvDestroyCard:
    case MatchEvent::EvChatMessage:
      return withSubject();
    case MatchEvent::EvEndTurn:
    case MatchEvent::EvSurrender:
    case MatchEvent::EvMulliganEnd:
      return std::to_string(code);
    default:
      return "";
  }
}

}  // namespace

std::string MatchRecord::Write(bool byUser, std::uint8_t code, const EventPayload& payload) {
  return fmt::format("{},{}", byUser ? kUser : kRival, Body(code, payload.value_or(EventValues{})));
}

MatchRecord::MatchRecord(std::string_view text) : fields_(Split(text, ',')) {}

bool MatchRecord::IsUsers() const {
  // Any sender but "-1" counts as the user, an empty one included.
  return Field(kSender) != kRival;
}

std::optional<int> MatchRecord::Code() const {
  return TryParseInt(Field(kCode));
}

int MatchRecord::Subject() const {
  return ParseInt(Field(kSubject));
}

int MatchRecord::Detail() const {
  return TryParseInt(Field(kDetail)).value_or(0);
}

bool MatchRecord::HasSubjectOf(const MatchRecord& other) const {
  // Compares the text, not the number, and two records that both lack a subject do not match.
  return !Field(kSubject).empty() && Field(kSubject) == other.Field(kSubject);
}

std::string_view MatchRecord::Field(std::size_t index) const {
  // The view points into fields_, so it must not outlive the record.
  return index < fields_.size() ? std::string_view(fields_[index]) : std::string_view();
}

}  // namespace kv

/*
 * Scans the raw text, so {"ticket":"ab"} becomes {"ticket":"***"}; a value that does not open with
 * a quote stays, and one without a closing quote is masked to the end.
 */
#include "core/services/mask_ticket.h"

#include <string_view>

namespace kv {

std::string MaskTicket(std::string reply) {
  constexpr std::string_view kMember = "\"ticket\"";
  for (auto at = reply.find(kMember); at != std::string::npos; at = reply.find(kMember, at + 1)) {
    const auto quote = reply.find_first_not_of(": \t\r\n", at + kMember.size());
    if (quote == std::string::npos || reply[quote] != '"') continue;
    const auto start = quote + 1;
    const auto end = std::min(reply.find('"', start), reply.size());
    if (end > start) reply.replace(start, end - start, "***");
  }
  return reply;
}

}  // namespace kv

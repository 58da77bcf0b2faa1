// Keeps the session ticket out of logs and crash reports.
#pragma once

#include <string>

namespace kv {

// The reply with the text of every "ticket" member replaced. It need not be well-formed JSON.
std::string MaskTicket(std::string reply);

}  // namespace kv

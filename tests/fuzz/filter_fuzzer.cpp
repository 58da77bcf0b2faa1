// Any text as a room filter.
#include "fuzz/fuzzer.h"
#include "server/relay/room_filter.h"

namespace kv::server {

void FuzzOne(std::string_view input) {
  const auto filter = RoomFilter::Parse(input);
  if (!filter) return;
  Check(!filter->Matches({}), "no filter matches a room without properties");
  filter->Matches({{"C0", INT32_MIN}, {"C1", 0}, {"C2", 7}, {"C3", INT32_MAX}, {"C4", "text"}});
}

}  // namespace kv::server

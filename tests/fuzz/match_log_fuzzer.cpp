// Any text as a shared match log: it is refused, or else it can be stored and shown.
#include "fuzz/fuzzer.h"
#include "server/backend/replies/match_log.h"

namespace kv::server {

void FuzzOne(std::string_view input) {
  static const Content content = LoadContent("content");
  std::string stored;
  try {
    stored = MatchLog(input, content).Stored();
  } catch (const BadRequest&) {
    return;
  } catch (const Refusal&) {
    return;
  }
  const MatchLog log(stored, content);
  Check(log.Stored() == stored, "a stored log reads back as it is", stored);
  Check(log.ForViewer("en").at("rivalPlayers").size() == 8, "a viewer gets a whole lineup", stored);
}

}  // namespace kv::server

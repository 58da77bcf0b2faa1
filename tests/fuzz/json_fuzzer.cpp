// Any text that the game may be sent is read exactly as a well-tried reader reads it, or refused
// as that reader refuses it.
#include "fuzzer.h"
#include "support/json_shapes.h"

namespace kv::server {

void FuzzOne(std::string_view input) {
  const std::optional<std::string> expected = SharedReader::ShapeOf(input);
  const Json json = Json::Parse(input);
  Check(json.Exists() == expected.has_value(), "the text is read when and only when it is JSON",
        input);
  if (expected)
    Check(Shape(json) == *expected, "the text is read as a well-tried reader reads it", input);
}

}  // namespace kv::server

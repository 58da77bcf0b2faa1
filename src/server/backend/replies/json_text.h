// Writes replies as JSON text directly, byte for byte as Json::dump would write them, so that what
// is already text (the parts that every player shares, a club's chat) is spliced in, not rebuilt.
#pragma once

#include <string>
#include <string_view>

#include "server/backend/replies/json.h"

namespace kv::server {

class JsonText {
public:
  explicit JsonText(std::string& out);

  // Text that is JSON already.
  JsonText& Raw(std::string_view text) {
    out_ += text;
    return *this;
  }
  JsonText& Raw(char text) {
    out_ += text;
    return *this;
  }
  JsonText& Int(long long value);
  // Room for `bytes` more, so that a long reply is not copied as it grows.
  void Reserve(std::size_t bytes) { out_.reserve(out_.size() + bytes); }
  std::size_t Size() const { return out_.size(); }
  JsonText& Value(const Json& value);
  // `"name":`, for names that need no escaping.
  JsonText& Key(std::string_view name);
  // `,"name":value` for each member of an object, in order.
  JsonText& Members(const Json& object);

private:
  std::string& out_;
  nlohmann::detail::serializer<Json> serializer_;
};

// Json::dump as the replies are written: compact, and with bad UTF-8 replaced rather than thrown.
std::string TextOf(const Json& value);

// The text of an object's members without its braces, to be written after other members: empty,
// or `,"name":value...`.
std::string MembersText(const Json& object);

}  // namespace kv::server

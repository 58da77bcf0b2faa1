/*
 * Appends JSON to a string that the caller owns and must keep alive while the writer is in use.
 */
#include "server/backend/replies/json_text.h"

#include <charconv>

namespace kv::server {

// The serializer writes into the same string as Raw and Int, so calls can be mixed and their
// output stays in order.
JsonText::JsonText(std::string& out)
    : out_(out),
      serializer_(nlohmann::detail::output_adapter<char>(out), ' ',
                  Json::error_handler_t::replace) {}

JsonText& JsonText::Int(long long value) {
  // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out of
  // room.
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  out_.append(digits, end);
  return *this;
}

JsonText& JsonText::Value(const Json& value) {
  serializer_.dump(value, false, false, 0);
  return *this;
}

JsonText& JsonText::Key(std::string_view name) {
  out_ += '"';
  out_ += name;
  out_ += "\":";
  return *this;
}

JsonText& JsonText::Members(const Json& object) {
  for (const auto& [name, value] : object.items()) {
    Raw(',');
    Value(name);
    Raw(':');
    Value(value);
  }
  return *this;
}

std::string TextOf(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string MembersText(const Json& object) {
  std::string text;
  JsonText(text).Members(object);
  return text;
}

}  // namespace kv::server

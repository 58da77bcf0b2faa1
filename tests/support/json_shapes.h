// A reader's view of a JSON text as one line, and what a well-tried reader makes of the same text,
// so that the game's own reader can be held against it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/data/json.h"

namespace kv {

// A node as text that shows all that a reader can tell of it.
inline std::string Shape(const Json& json) {
  if (json.IsString()) return "s" + std::to_string(json.Text().size()) + ":" + json.Text();
  if (!json.IsArray() && !json.IsObject()) return "l:" + json.Text();
  std::string shape = json.IsObject() ? "{" : "[";
  for (const Json& member : json) {
    if (json.IsObject()) shape += std::to_string(member.Key().size()) + ":" + member.Key() + "=";
    shape += Shape(member) + ",";
  }
  return shape + (json.IsObject() ? "}" : "]");
}

// What a well-tried reader makes of a text, as the same shape; nothing when it refuses it.
class SharedReader final : public nlohmann::json_sax<nlohmann::json> {
public:
  static std::optional<std::string> ShapeOf(std::string_view text) {
    SharedReader reader;
    if (!nlohmann::json::sax_parse(text, &reader)) return std::nullopt;
    return reader.shape_;
  }

  bool null() override { return Scalar("l:null"); }
  bool boolean(bool value) override { return Scalar(value ? "l:true" : "l:false"); }
  bool number_integer(number_integer_t value) override {
    return Scalar("l:" + std::to_string(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    return Scalar("l:" + std::to_string(value));
  }
  bool number_float(number_float_t, const string_t& text) override { return Scalar("l:" + text); }
  bool string(string_t& text) override {
    return Scalar("s" + std::to_string(text.size()) + ":" + text);
  }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open('{'); }
  bool end_object() override { return Close('}'); }
  bool start_array(std::size_t) override { return Open('['); }
  bool end_array() override { return Close(']'); }
  bool key(string_t& name) override {
    shape_ += std::to_string(name.size()) + ":" + name + "=";
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
    return false;
  }

private:
  bool Scalar(const std::string& shape) {
    shape_ += shape;
    if (depth_ > 0) shape_ += ",";
    return true;
  }
  bool Open(char bracket) {
    shape_ += bracket;
    return ++depth_ <= 128;
  }
  bool Close(char bracket) {
    shape_ += bracket;
    if (--depth_ > 0) shape_ += ",";
    return true;
  }

  std::string shape_;
  int depth_ = 0;
};

}  // namespace kv

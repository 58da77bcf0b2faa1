#include "platform/data/json.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/data/text.h"

namespace kv {
namespace {

// Writing and freeing a node recurse, so a hostile text must not choose the depth.
constexpr std::size_t kMaxDepth = 128;

enum class Kind { Literal, String, Array, Object };

std::string Quote(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

struct Json::Node {
  Kind kind;
  std::string text;
  std::vector<Json> children;
};

// Builds nodes from the parser's stream of tokens.
class Json::Reader final : public nlohmann::json_sax<nlohmann::json> {
public:
  Json Result() const { return result_; }

  bool null() override { return AddLiteral("null"); }
  bool boolean(bool value) override { return AddLiteral(value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override { return AddLiteral(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override {
    return AddLiteral(std::to_string(value));
  }
  bool number_float(number_float_t, const string_t& text) override { return AddLiteral(text); }
  bool string(string_t& text) override { return Add({Kind::String, std::move(text)}); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Kind::Object); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Kind::Array); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    open_.back().nextKey = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
    return false;
  }

private:
  struct Container {
    Node node;
    std::string nextKey;
  };

  bool AddLiteral(std::string text) { return Add({Kind::Literal, std::move(text)}); }

  bool Add(Node node) {
    Json value(std::move(node));
    if (open_.empty()) {
      result_ = std::move(value);
    } else {
      value.key_ = open_.back().nextKey;
      open_.back().node.children.push_back(std::move(value));
    }
    return true;
  }

  bool Open(Kind kind) {
    open_.push_back({.node = {kind}});
    return open_.size() <= kMaxDepth;
  }

  bool Close() {
    Node node = std::move(open_.back().node);
    open_.pop_back();
    return Add(std::move(node));
  }

  std::vector<Container> open_;
  Json result_;
};

Json::Member::Member(std::string name, Json node) : value(std::move(node)) {
  value.key_ = std::move(name);
}

Json::Json(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}

Json Json::Parse(std::string_view text) {
  Reader reader;
  return nlohmann::json::sax_parse(text, &reader) ? reader.Result() : Json();
}

Json Json::String(std::string_view text) {
  return Json(Node{Kind::String, std::string(text)});
}

Json Json::Number(int number) {
  return Json(Node{Kind::Literal, std::to_string(number)});
}

Json Json::Array(std::vector<Json> elements) {
  std::erase_if(elements, [](const Json& element) { return !element; });
  return Json(Node{.kind = Kind::Array, .children = std::move(elements)});
}

Json Json::Object(std::vector<Member> members) {
  Node node{Kind::Object};
  for (Member& member : members) {
    if (member.value) node.children.push_back(std::move(member.value));
  }
  return Json(std::move(node));
}

Json Json::With(Member member) const {
  std::vector<Member> members;
  for (const Json& child : *this) {
    members.emplace_back(child.key_, child.key_ == member.value.key_ ? member.value : child);
  }
  if (!Has(member.value.key_)) members.push_back(std::move(member));
  return Object(std::move(members));
}

bool Json::IsString() const {
  return node_ && node_->kind == Kind::String;
}

bool Json::IsArray() const {
  return node_ && node_->kind == Kind::Array;
}

bool Json::IsObject() const {
  return node_ && node_->kind == Kind::Object;
}

Json Json::operator[](std::string_view key) const {
  if (IsObject()) {
    // Of a name that is repeated, the last counts.
    const auto& members = node_->children;
    const auto found = std::find_if(members.rbegin(), members.rend(),
                                    [key](const Json& member) { return member.key_ == key; });
    if (found != members.rend()) return *found;
  }
  Json absent;
  absent.key_ = key;
  return absent;
}

Json Json::operator[](int index) const {
  return index >= 0 && index < Size() ? node_->children[index] : Json();
}

int Json::Size() const {
  return node_ ? static_cast<int>(node_->children.size()) : 0;
}

const Json* Json::begin() const {
  return node_ ? node_->children.data() : nullptr;
}

const Json* Json::end() const {
  return begin() + Size();
}

std::string Json::Text() const {
  return node_ ? node_->text : std::string();
}

std::optional<int> Json::TryInt() const {
  return TryParseInt(Text());
}

int Json::RequiredInt() const {
  if (const auto number = TryInt()) return *number;
  throw ParseError(fmt::format("\"{}\" must be an integer but is {}", key_,
                               Exists() ? Quote(Text()) : "missing"));
}

std::int64_t Json::Int64() const {
  return std::strtoll(Text().c_str(), nullptr, 10);
}

float Json::Float(float fallback) const {
  return TryParseFloat(Text()).value_or(fallback);
}

bool Json::Bool() const {
  return ToLower(Trim(Text())) == "true";
}

std::string Json::Dump() const {
  if (IsString()) return Quote(node_->text);
  if (!IsArray() && !IsObject()) return Text();
  std::string inner;
  for (const Json& child : *this) {
    if (!inner.empty()) inner += ',';
    if (IsObject()) inner += Quote(child.key_) + ':';
    inner += child.Dump();
  }
  return IsObject() ? '{' + inner + '}' : '[' + inner + ']';
}

}  // namespace kv

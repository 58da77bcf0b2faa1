// An immutable, lenient JSON node: cheap to copy, and valid for as long as any copy is kept.
//
// Every scalar is read through its text, so 5 and "5" are alike and null reads as "null". Looking
// up what is not there gives an absent node, which has no text and no members and can be looked
// into further: `reply["Users"]["userHeader"]["coins"].Int()`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class Json {
public:
  struct Member;

  // An absent node.
  Json() = default;

  // Gives an absent node when `text` is not JSON.
  static Json Parse(std::string_view text);

  // For writing: `Json::Object({{"name", name}, {"ids", Json::Array(ids)}}).Dump()`.
  static Json String(std::string_view text);
  static Json Number(int number);
  static Json Array(std::vector<Json> elements);
  static Json Object(std::vector<Member> members);

  // A copy of this object in which `member` is replaced or added.
  Json With(Member member) const;

  // True for anything that is there, be it empty or null.
  bool Exists() const { return node_ != nullptr; }
  explicit operator bool() const { return Exists(); }
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  Json operator[](std::string_view key) const;
  // The element of an array, or the member of an object, at that position.
  Json operator[](int index) const;
  bool Has(std::string_view key) const { return (*this)[key].Exists(); }

  // The elements of an array or the members of an object, in their order; nothing otherwise.
  int Size() const;
  const Json* begin() const;
  const Json* end() const;

  // The name under which this node was reached in its object.
  const std::string& Key() const { return key_; }

  // Empty for an absent node, an array and an object.
  std::string Text() const;
  std::optional<int> TryInt() const;
  int Int(int fallback = 0) const { return TryInt().value_or(fallback); }
  // Throws ParseError when the node is absent or not an integer.
  int RequiredInt() const;
  // For numbers beyond int, such as times in seconds: the digits at the start of the text, after
  // any blanks and sign, and 0 when there are none.
  std::int64_t Int64() const;
  float Float(float fallback = 0) const;
  // True only for "true", in any letter case.
  bool Bool() const;

  // One line of JSON; empty for an absent node.
  std::string Dump() const;

private:
  struct Node;
  class Reader;

  explicit Json(Node node);

  std::shared_ptr<const Node> node_;
  std::string key_;
};

struct Json::Member {
  Member(std::string name, Json node);
  Member(std::string name, std::string_view text) : Member(std::move(name), String(text)) {}
  Member(std::string name, int number) : Member(std::move(name), Number(number)) {}

  Json value;
};

}  // namespace kv

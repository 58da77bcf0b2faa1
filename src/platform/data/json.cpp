#include "platform/data/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/data/text.h"

namespace kv {
namespace {

// Reading, writing and freeing a node recurse, so a hostile text must not choose the depth.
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

// Reads strict JSON into nodes in one pass over the text. A NUL outside a string ends the text,
// as it does for a C string.
class Json::Reader {
public:
  explicit Reader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  // Absent when the text is not one JSON value, with nothing after it but blanks.
  Json Read() {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (std::string_view(at_, end_ - at_).starts_with(kByteOrderMark)) at_ += kByteOrderMark.size();
    Json value;
    if (!ReadValue(value, 0)) return Json();
    SkipBlanks();
    return AtEnd() ? value : Json();
  }

private:
  bool AtEnd() const { return at_ == end_ || *at_ == '\0'; }

  void SkipBlanks() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  bool ReadValue(Json& value, std::size_t depth) {
    SkipBlanks();
    if (AtEnd()) return false;
    switch (*at_) {
      case '{':
      case '[':
        return ReadContainer(value, depth + 1);
      case '"': {
        std::string text;
        if (!ReadString(text)) return false;
        value = Json(Node{Kind::String, std::move(text)});
        return true;
      }
      case 't':
        return ReadWord("true", value);
      case 'f':
        return ReadWord("false", value);
      case 'n':
        return ReadWord("null", value);
      default:
        return ReadNumber(value);
    }
  }

  // The members are gathered on a stack shared by every depth, so that each container's list is
  // made once, at its size.
  bool ReadContainer(Json& value, std::size_t depth) {
    if (depth > kMaxDepth) return false;
    const bool object = *at_++ == '{';
    const char close = object ? '}' : ']';
    const std::size_t first = gathered_.size();
    SkipBlanks();
    if (at_ != end_ && *at_ == close) {
      ++at_;
    } else {
      while (true) {
        std::string key;
        if (object) {
          SkipBlanks();
          if (at_ == end_ || *at_ != '"' || !ReadString(key)) return false;
          SkipBlanks();
          if (at_ == end_ || *at_++ != ':') return false;
        }
        Json child;
        if (!ReadValue(child, depth)) return false;
        child.key_ = std::move(key);
        gathered_.push_back(std::move(child));
        SkipBlanks();
        if (at_ == end_) return false;
        const char next = *at_++;
        if (next == close) break;
        if (next != ',') return false;
      }
    }
    Node node{object ? Kind::Object : Kind::Array};
    const auto members = gathered_.begin() + static_cast<std::ptrdiff_t>(first);
    node.children.assign(std::make_move_iterator(members),
                         std::make_move_iterator(gathered_.end()));
    gathered_.erase(members, gathered_.end());
    value = Json(std::move(node));
    return true;
  }

  bool ReadWord(std::string_view word, Json& value) {
    if (!std::string_view(at_, end_ - at_).starts_with(word)) return false;
    at_ += word.size();
    value = Json(Node{Kind::Literal, std::string(word)});
    return true;
  }

  // A whole number keeps its digits, but minus zero is 0; any other keeps its text, if finite.
  bool ReadNumber(Json& value) {
    const char* const start = at_;
    const auto digits = [&] {
      const char* const first = at_;
      while (at_ != end_ && *at_ >= '0' && *at_ <= '9') ++at_;
      return at_ != first;
    };
    const auto take = [&](char wanted) {
      if (at_ == end_ || *at_ != wanted) return false;
      ++at_;
      return true;
    };
    take('-');
    if (!take('0') && !digits()) return false;
    bool whole = true;
    if (take('.')) {
      if (!digits()) return false;
      whole = false;
    }
    if (take('e') || take('E')) {
      if (!take('+')) take('-');
      if (!digits()) return false;
      whole = false;
    }
    std::string text(start, at_);
    if (whole && text == "-0") text = "0";
    if ((!whole || !FitsSixtyFourBits(text)) && IsTooLarge(text)) return false;
    value = Json(Node{Kind::Literal, std::move(text)});
    return true;
  }

  // Beyond the largest double, read without regard to the locale. A number too small for one is
  // taken, as zero would be.
  static bool IsTooLarge(const std::string& number) {
    double value = 0;
    const char* const first = number.data() + (number.starts_with('-') ? 1 : 0);
    if (std::from_chars(first, number.data() + number.size(), value).ec == std::errc()) {
      return !std::isfinite(value);
    }
    // Out of range either way: too large when the first digit that is not zero stands at or
    // before the units, once the exponent is applied.
    const std::size_t point = std::min(number.find_first_of(".eE"), number.size());
    const std::size_t exponent = number.find_first_of("eE");
    const std::size_t leading = number.find_first_not_of("-0.");
    if (leading == std::string::npos || leading >= exponent) return false;
    const long long places = leading < point ? static_cast<long long>(point - leading) - 1
                                             : -static_cast<long long>(leading - point);
    long long power = 0;
    if (exponent != std::string::npos) {
      const char* from = number.data() + exponent + 1;
      if (*from == '+') ++from;
      // An exponent too long to hold is far beyond either end.
      if (std::from_chars(from, number.data() + number.size(), power).ec != std::errc()) {
        return *from != '-';
      }
    }
    return places + power >= 0;
  }

  static bool FitsSixtyFourBits(const std::string& digits) {
    if (digits.starts_with('-')) {
      std::int64_t number = 0;
      return std::from_chars(digits.data(), digits.data() + digits.size(), number).ec ==
             std::errc();
    }
    std::uint64_t number = 0;
    return std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc();
  }

  // From the opening quote to past the closing one. The text must be UTF-8, with no control
  // characters but escaped ones, and escapes that are whole.
  bool ReadString(std::string& text) {
    ++at_;
    while (true) {
      const char* const run = at_;
      while (at_ != end_ && *at_ != '"' && *at_ != '\\' &&
             static_cast<unsigned char>(*at_) >= 0x20 && static_cast<unsigned char>(*at_) < 0x80) {
        ++at_;
      }
      text.append(run, at_);
      if (at_ == end_) return false;
      const auto byte = static_cast<unsigned char>(*at_);
      if (byte == '"') {
        ++at_;
        return true;
      }
      if (byte < 0x20) return false;
      if (byte == '\\') {
        if (!ReadEscape(text)) return false;
      } else if (!ReadMultibyte(text)) {
        return false;
      }
    }
  }

  bool ReadEscape(std::string& text) {
    ++at_;
    if (at_ == end_) return false;
    const char escaped = *at_++;
    switch (escaped) {
      case '"':
      case '\\':
      case '/':
        text += escaped;
        return true;
      case 'b':
        text += '\b';
        return true;
      case 'f':
        text += '\f';
        return true;
      case 'n':
        text += '\n';
        return true;
      case 'r':
        text += '\r';
        return true;
      case 't':
        text += '\t';
        return true;
      case 'u':
        break;
      default:
        return false;
    }
    std::optional<char32_t> unit = ReadHex();
    if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) return false;
    char32_t code = *unit;
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
      at_ += 2;
      const std::optional<char32_t> low = ReadHex();
      if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
    }
    AppendCharacter(text, code);
    return true;
  }

  std::optional<char32_t> ReadHex() {
    if (end_ - at_ < 4) return std::nullopt;
    char32_t unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char digit = *at_++;
      unit <<= 4;
      if (digit >= '0' && digit <= '9') {
        unit |= static_cast<char32_t>(digit - '0');
      } else if (digit >= 'a' && digit <= 'f') {
        unit |= static_cast<char32_t>(digit - 'a' + 10);
      } else if (digit >= 'A' && digit <= 'F') {
        unit |= static_cast<char32_t>(digit - 'A' + 10);
      } else {
        return std::nullopt;
      }
    }
    return unit;
  }

  // One character of two to four bytes, which must be UTF-8.
  bool ReadMultibyte(std::string& text) {
    std::string_view rest(at_, end_ - at_);
    if (!TakeCharacter(rest)) return false;
    const char* const next = end_ - rest.size();
    text.append(at_, next);
    at_ = next;
    return true;
  }

  const char* at_;
  const char* const end_;
  std::vector<Json> gathered_;
};

Json::Member::Member(std::string name, Json node) : value(std::move(node)) {
  value.key_ = std::move(name);
}

Json::Json(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}

Json Json::Parse(std::string_view text) {
  return Reader(text).Read();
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

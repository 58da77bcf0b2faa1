/*
 * Decodes UTF-8 into code points, works on those and encodes the result again. TakeCharacter and
 * AppendCharacter do the conversion for single characters, and Decode and Encode repeat them over
 * whole texts. Trim, ReplaceAll, Split and PercentEncode work on bytes instead. The only shared
 * state is the casing flag, which SetCasingLanguage sets and only the functions for shown text
 * read.
 */
#include "platform/data/text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>

#include <fmt/core.h>
#include <utf8proc.h>

namespace kv {
namespace {

using CodePoint = utf8proc_int32_t;

constexpr CodePoint kReplacementCharacter = 0xFFFD;
constexpr CodePoint kLastSingleUtf16Unit = 0xFFFF;
constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr CodePoint kDottedCapitalI = 0x130;

// Set when a language's texts arrive; the game's first frames may run on another thread.
std::atomic<bool> dottedLanguage = false;

// The loop ends because TakeCharacter removes at least one byte from a text that is not empty. A
// stray byte becomes U+FFFD, which takes three bytes when encoded, so a result can be longer than
// its input.
std::vector<CodePoint> Decode(std::string_view text) {
  std::vector<CodePoint> points;
  while (!text.empty()) {
    points.push_back(static_cast<CodePoint>(TakeCharacter(text).value_or(kReplacementCharacter)));
  }
  return points;
}

std::string Encode(const std::vector<CodePoint>& points) {
  std::string text;
  for (const CodePoint point : points) AppendCharacter(text, static_cast<char32_t>(point));
  return text;
}

std::string MapCodePoints(std::string_view text, CodePoint (*map)(CodePoint)) {
  auto points = Decode(text);
  std::ranges::transform(points, points.begin(), map);
  return Encode(points);
}

// Code points above 0xFFFF need a surrogate pair in UTF-16.
int Utf16Units(CodePoint point) {
  return point > kLastSingleUtf16Unit ? 2 : 1;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

template <typename Number>
std::optional<Number> TryParse(std::string_view text) {
  const std::string trimmed = Trim(text);
  const char* first = trimmed.data();
  const char* const last = first + trimmed.size();
  // from_chars accepts a minus but no plus, so "+5" is read from its 5. "+-5" keeps its plus and
  // is therefore refused; without that test it would pass as -5.
  if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) ++first;
  Number number{};
  const auto [end, error] = std::from_chars(first, last, number);
  // The whole text must be used up, so "12px" gives nothing, and neither does a number too large
  // for the type.
  if (error != std::errc{} || end != last) return std::nullopt;
  return number;
}

}  // namespace

std::optional<char32_t> TakeCharacter(std::string_view& text) {
  if (text.empty()) return std::nullopt;
  CodePoint character = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       std::ssize(text), &character);
  // The length is negative for invalid input. Dropping one byte even then keeps callers that loop
  // over the text moving forward.
  text.remove_prefix(length > 0 ? length : 1);
  if (length <= 0) return std::nullopt;
  return static_cast<char32_t>(character);
}

void AppendCharacter(std::string& text, char32_t character) {
  // Four bytes are the most that one code point takes in UTF-8. For a value beyond Unicode's range
  // the length is 0 and nothing is appended.
  std::array<utf8proc_uint8_t, 4> bytes{};
  const auto length = utf8proc_encode_char(static_cast<CodePoint>(character), bytes.data());
  text.append(bytes.begin(), bytes.begin() + length);
}

void SetCasingLanguage(std::string_view code) {
  dottedLanguage = code == "tr" || code == "az";
}

char32_t ShownUpperCase(char32_t character) {
  // Only this letter needs an exception: the general rule already turns the dotless i into a plain
  // I.
  if (dottedLanguage && character == 'i') return kDottedCapitalI;
  return static_cast<char32_t>(utf8proc_toupper(static_cast<CodePoint>(character)));
}

std::string ToShownUpper(std::string_view text) {
  return MapCodePoints(text, [](CodePoint point) {
    return static_cast<CodePoint>(ShownUpperCase(static_cast<char32_t>(point)));
  });
}

std::string ToUpper(std::string_view text) {
  // One code point maps to exactly one, so the count stays the same, though the number of bytes
  // may not.
  return MapCodePoints(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
  return MapCodePoints(text, utf8proc_tolower);
}

std::string ReverseCodePoints(std::string_view text) {
  auto points = Decode(text);
  std::ranges::reverse(points);
  return Encode(points);
}

int CodePointCount(std::string_view text) {
  return static_cast<int>(Decode(text).size());
}

int Utf16Length(std::string_view text) {
  int units = 0;
  for (const CodePoint point : Decode(text)) units += Utf16Units(point);
  return units;
}

// With 2 units, "a😀b" gives "a": the letter leaves 1, the emoji needs 2 and ends the loop, and b
// is not tried in its place. A limit of 0 or less gives an empty text.
std::string TruncateUtf16(std::string_view text, int maxUnits) {
  std::vector<CodePoint> kept;
  for (const CodePoint point : Decode(text)) {
    maxUnits -= Utf16Units(point);
    if (maxUnits < 0) break;
    kept.push_back(point);
  }
  return Encode(kept);
}

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  // Text of blanks alone has to leave here, since substr throws for a start of npos.
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at 0 again and again without shortening the text, and the loop
  // would never end.
  if (from.empty()) return std::string(text);
  std::string result;
  // The search goes on behind each match and never looks at inserted text: replacing "aa" by "a"
  // in "aaa" gives "aa".
  for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

// "a,,b" gives "a", "" and "b". Empty text gives one empty piece, so the result has at least one
// element.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      // char may be signed; without the cast a byte above 0x7F could be formatted as a negative
      // number. An é becomes %C3%A9.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::optional<int> TryParseInt(std::string_view text) {
  return TryParse<int>(text);
}

int ParseInt(std::string_view text) {
  if (const auto number = TryParseInt(text)) return *number;
  throw ParseError(fmt::format("\"{}\" is not an integer", text));
}

std::optional<float> TryParseFloat(std::string_view text) {
  const auto number = TryParse<float>(text);
  // from_chars also reads "inf" and "nan" as floats, which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace kv

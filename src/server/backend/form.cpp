/*
 * Reads posted fields as text, whole numbers or lists of numbers, and throws BadRequest with the
 * field's name when one doesn't fit. Find picks the field, Text checks it through Fits, and Int
 * and IntList start from Text before they hand the digits to ParseInt. Fits walks the UTF-8 text
 * one character at a time, counts UTF-16 units, and asks ShownText about each character if the
 * limits want shown text. Form keeps only a reference to the fields, so they must outlive it.
 */
#include "server/backend/form.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include <fmt/core.h>
#include <utf8proc.h>

namespace kv::server {
namespace {

// Eleven characters hold the longest int, -2147483648. The minimum of one refuses an empty field
// before it is parsed.
constexpr TextLimits kNumber{1, 11};
// Also bounds the count: at two characters for a digit and its comma, 256 characters hold at most
// 128 numbers.
constexpr TextLimits kNumberList{1, 256};

void Check(bool holds, std::string_view name) {
  if (!holds) throw BadRequest(fmt::format("the field {} is missing or invalid", name));
}

constexpr utf8proc_int32_t kZeroWidthNonJoiner = 0x200C;
constexpr utf8proc_int32_t kZeroWidthJoiner = 0x200D;
// Letters of Hangul that show as nothing at all.
constexpr std::array<utf8proc_int32_t, 4> kFillers{0x115F, 0x1160, 0x3164, 0xFFA0};

// Line breaks and tabs are control characters too, so they must be decided before the category
// test, which would refuse them even in multiline text.
bool IsAllowed(utf8proc_int32_t character, bool multiline) {
  if (character == '\n' || character == '\r' || character == '\t') return multiline;
  return utf8proc_category(character) != UTF8PROC_CATEGORY_CC;
}

// The format characters are invisible, and the bidirectional controls are among them. The joiners
// stay, for emoji sequences and for scripts that need them, and so do the tags of a region's flag:
// a black flag, a few letters or digits as tags, and the cancel tag. Tags that spell anything else
// would be text that nobody sees.
class ShownText {
public:
  // Depends on the characters before it, so it must see each character of a text once and in
  // order. IsComplete then has the last word.
  bool Takes(utf8proc_int32_t character) {
    if (character >= kFirstTag && character <= kCancelTag) return TakesTag(character);
    // An ordinary character after one or more tags means that the cancel tag never came.
    if (tags_ > 0) return false;
    tags_ = character == kBlackFlag ? 0 : kNoFlag;
    if (std::ranges::count(kFillers, character) > 0) return false;
    return utf8proc_category(character) != UTF8PROC_CATEGORY_CF ||
           character == kZeroWidthNonJoiner || character == kZeroWidthJoiner;
  }

  // A black flag alone leaves tags_ at 0 and is complete. A flag with two tags and no cancel tag
  // leaves it at 2 and is not.
  bool IsComplete() const { return tags_ <= 0; }

private:
  static constexpr utf8proc_int32_t kBlackFlag = 0x1F3F4;
  static constexpr utf8proc_int32_t kFirstTag = 0xE0020;
  static constexpr utf8proc_int32_t kCancelTag = 0xE007F;
  static constexpr utf8proc_int32_t kTagOffset = 0xE0000;
  static constexpr int kNoFlag = -1;
  static constexpr int kMostTags = 6;

  // For a black flag, the tags g, b, e, n, g and the cancel tag, tags_ runs from 0 to 5, and the
  // cancel tag finds 5 and resets it to kNoFlag. A cancel tag right after the flag finds 0 and is
  // refused, as is a seventh tag.
  bool TakesTag(utf8proc_int32_t character) {
    if (tags_ == kNoFlag) return false;
    if (character == kCancelTag) return std::exchange(tags_, kNoFlag) > 0;
    // Takes lets only 0xE0020 to 0xE007F through, so the difference is plain ASCII and never
    // negative, as islower and isdigit require. 0xE0067 becomes 0x67, the letter g.
    const auto letter = static_cast<char>(character - kTagOffset);
    const bool fits = (std::islower(letter) != 0 || std::isdigit(letter) != 0);
    return fits && ++tags_ <= kMostTags;
  }

  int tags_ = kNoFlag;  // Since the black flag.
};

// Stops once the count passes the maximum, so an overlong text is not read to its end. A character
// above 0xFFFF counts as two units: ten such emoji fill a limit of 20.
bool Fits(std::string_view text, TextLimits limits) {
  constexpr utf8proc_int32_t kLastSingleUnit = 0xFFFF;
  int units = 0;
  ShownText shown;
  while (!text.empty() && units <= limits.most) {
    utf8proc_int32_t character = 0;
    const auto bytes = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                        std::ssize(text), &character);
    // A negative length marks invalid UTF-8, and must be caught before it is used to shorten the
    // text.
    if (bytes < 0 || !IsAllowed(character, limits.multiline)) return false;
    if (limits.shown && !shown.Takes(character)) return false;
    units += character > kLastSingleUnit ? 2 : 1;
    text.remove_prefix(bytes);
  }
  return units >= limits.least && units <= limits.most && (!limits.shown || shown.IsComplete());
}

}  // namespace

bool WithinLimits(std::string_view text, TextLimits limits) {
  return Fits(text, limits);
}

namespace {

// The whole text must be the number: from_chars skips no leading space and takes no plus sign, the
// test against end refuses 12a, and a value too large for an int comes back as an error.
int ParseInt(std::string_view text, std::string_view name) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  Check(error == std::errc{} && stop == end, name);
  return number;
}

}  // namespace

// Searches from the back, so the last of several fields with one name counts, for every read
// alike.
const std::string* Form::Find(std::string_view name) const {
  const auto last = std::find_if(fields_.rbegin(), fields_.rend(),
                                 [&](const auto& field) { return field.first == name; });
  return last == fields_.rend() ? nullptr : &last->second;
}

bool Form::Has(std::string_view name) const {
  const std::string* value = Find(name);
  return value != nullptr && !value->empty();
}

std::string Form::Text(std::string_view name, TextLimits limits) const {
  const std::string* value = Find(name);
  Check(value != nullptr && Fits(*value, limits), name);
  return *value;
}

int Form::Int(std::string_view name, int least, int most) const {
  const int number = ParseInt(Text(name, kNumber), name);
  Check(number >= least && number <= most, name);
  return number;
}

// For "3,5," the pieces start at 0 and 2, and start then reaches 4, the size, which ends the loop.
// The final comma may be missing, but an empty piece as in "3,,5" throws.
std::vector<int> Form::IntList(std::string_view name) const {
  const std::string list = Text(name, kNumberList);
  std::vector<int> numbers;
  for (std::size_t start = 0; start < list.size();) {
    // Without another comma, find returns npos, which min turns into the end of the list. The
    // start after that lies one past the size, so the loop has to compare with less-than.
    const std::size_t end = std::min(list.find(',', start), list.size());
    numbers.push_back(ParseInt(std::string_view(list).substr(start, end - start), name));
    start = end + 1;
  }
  return numbers;
}

}  // namespace kv::server

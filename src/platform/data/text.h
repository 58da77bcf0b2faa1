// Helpers for UTF-8 text and for numbers written as text. None of them depends on the locale.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// A value that had to be a number, or of some other form, was not.
class ParseError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Takes the first character off `text`; nothing for a byte that begins none, which goes alone, and
// for empty text.
std::optional<char32_t> TakeCharacter(std::string_view& text);
// Adds a character to the end of `text`, in UTF-8.
void AppendCharacter(std::string& text, char32_t character);

// Capitals of shown text follow the rule of the language whose texts are shown: Turkish and
// Azerbaijani pair a dotted and a dotless i with capitals of their own. Any other code takes the
// general rule, which is also what ToUpper and ToLower keep to, for text that is not shown.
void SetCasingLanguage(std::string_view code);
char32_t ShownUpperCase(char32_t character);
std::string ToShownUpper(std::string_view text);

// These treat each byte that is not valid UTF-8 as the replacement character.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string ReverseCodePoints(std::string_view text);
int CodePointCount(std::string_view text);
int Utf16Length(std::string_view text);

// The longest start of `text` that has at most `maxUnits` UTF-16 units and splits no character.
std::string TruncateUtf16(std::string_view text, int maxUnits);

std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

// Escapes everything but letters, digits and "-._~", for one path segment or one form value.
std::string PercentEncode(std::string_view text);

// A 32-bit decimal integer with an optional sign and surrounding blanks, and nothing else.
std::optional<int> TryParseInt(std::string_view text);

// The same, but throws ParseError.
int ParseInt(std::string_view text);

// A finite decimal number with a point as its separator.
std::optional<float> TryParseFloat(std::string_view text);

}  // namespace kv

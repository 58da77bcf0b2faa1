#include "server/backend/form.h"

#include <charconv>

#include <fmt/core.h>
#include <utf8proc.h>

namespace kv::server {
namespace {

constexpr TextLimits kNumber{1, 11};
constexpr TextLimits kNumberList{1, 256};

void Check(bool holds, std::string_view name) {
  if (!holds) throw BadRequest(fmt::format("the field {} is missing or invalid", name));
}

bool IsAllowed(utf8proc_int32_t character, bool multiline) {
  if (character == '\n' || character == '\r' || character == '\t') return multiline;
  return utf8proc_category(character) != UTF8PROC_CATEGORY_CC;
}

bool Fits(std::string_view text, TextLimits limits) {
  constexpr utf8proc_int32_t kLastSingleUnit = 0xFFFF;
  int units = 0;
  while (!text.empty() && units <= limits.most) {
    utf8proc_int32_t character = 0;
    const auto bytes = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                        std::ssize(text), &character);
    if (bytes < 0 || !IsAllowed(character, limits.multiline)) return false;
    units += character > kLastSingleUnit ? 2 : 1;
    text.remove_prefix(bytes);
  }
  return units >= limits.least && units <= limits.most;
}

int ParseInt(std::string_view text, std::string_view name) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  Check(error == std::errc{} && stop == end, name);
  return number;
}

}  // namespace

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

std::vector<int> Form::IntList(std::string_view name) const {
  const std::string list = Text(name, kNumberList);
  std::vector<int> numbers;
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    numbers.push_back(ParseInt(std::string_view(list).substr(start, end - start), name));
    start = end + 1;
  }
  return numbers;
}

}  // namespace kv::server

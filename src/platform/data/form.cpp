#include "platform/data/form.h"

#include "platform/data/text.h"

namespace kv {

Form& Form::AddField(std::string_view name, std::string_view value) {
  fields_.emplace_back(name, value);
  return *this;
}

Form& Form::AddField(std::string_view name, int value) {
  return AddField(name, std::to_string(value));
}

std::optional<std::string> Form::Find(std::string_view name) const {
  for (auto field = fields_.rbegin(); field != fields_.rend(); ++field) {
    if (field->first == name) return field->second;
  }
  return std::nullopt;
}

std::string Form::Encode() const {
  std::string body;
  for (const auto& [name, value] : fields_) {
    if (!body.empty()) body += '&';
    body += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return body;
}

}  // namespace kv

// The named text fields of a POST request, in the order they were added. Names may repeat.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

class Form {
public:
  using Field = std::pair<std::string, std::string>;

  Form& AddField(std::string_view name, std::string_view value);
  Form& AddField(std::string_view name, int value);

  const std::vector<Field>& Fields() const { return fields_; }

  // The value of the last field of that name.
  std::optional<std::string> Find(std::string_view name) const;

  // The body of an application/x-www-form-urlencoded request.
  std::string Encode() const;

private:
  std::vector<Field> fields_;
};

}  // namespace kv

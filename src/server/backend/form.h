// The fields of a request. Each is read with its limits, and one that breaks them ends the action.
#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/backend/backend.h"

namespace kv::server {

// A request that the game would never send.
struct BadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The length of a text, in UTF-16 units as the game's input fields count it.
struct TextLimits {
  int least = 0;
  int most = 0;
  bool multiline = false;  // Allows line breaks and tabs. Other control characters never pass.
  // For what other players see: refuses the invisible characters that reorder text or hide it,
  // such as the bidirectional controls, and keeps those that emoji sequences are made of.
  bool shown = false;
};

inline constexpr TextLimits kIdentifier{1, 128};

// Whether the text is within the limits, as a form's field must be.
bool WithinLimits(std::string_view text, TextLimits limits);

// Every read throws BadRequest for a field that is missing, malformed or out of bounds.
class Form {
public:
  explicit Form(const Fields& fields) : fields_(fields) {}

  // Present and not empty.
  bool Has(std::string_view name) const;

  std::string Text(std::string_view name, TextLimits limits) const;
  int Int(std::string_view name, int least = 0, int most = std::numeric_limits<int>::max()) const;
  // Whole numbers, each followed by a comma.
  std::vector<int> IntList(std::string_view name) const;

private:
  const std::string* Find(std::string_view name) const;

  const Fields& fields_;
};

}  // namespace kv::server

// Replaces the text of the label on its object by a translation, at its start and whenever its key
// is switched. Without a translation the label keeps the text it has.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace kv {

class I18N : public Component {
public:
  explicit I18N(std::string section = {}, std::optional<std::string> key = std::nullopt)
      : section(std::move(section)), key(std::move(key)) {}

  std::string section;
  std::optional<std::string> key;  // When absent or empty, the object's name serves.
  // Shown before and after the text, set off by a blank.
  std::optional<std::string> PreviousText;
  std::optional<std::string> Text;

  void setKey(std::string newKey);
  void setKey(std::string newKey, std::string suffix);
  void setKey(std::string prefix, std::string newKey, std::string suffix);

  // Applies the translation again.
  void ExternalStart();

  void OnStart() override { ExternalStart(); }

private:
  std::string TranslationOr(const std::string& current) const;
  std::string Decorate(const std::string& text) const;

  // What was last put on the label, without and with its prefix and suffix.
  std::string plain_;
  std::string shown_;
};

}  // namespace kv

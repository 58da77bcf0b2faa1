/*
 * Looks up a label's translation and writes it with an optional prefix and suffix. The setKey
 * overloads store their parts and end in ExternalStart, which also remembers what it wrote, so
 * that repeated calls start from the bare text.
 */
#include "core/translations/i18n.h"

#include "core/translations/i18n_dictionary.h"
#include "core/translations/translater.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace kv {

void I18N::setKey(std::string newKey) {
  key = std::move(newKey);
  ExternalStart();
}

void I18N::setKey(std::string newKey, std::string suffix) {
  // Stored before the key, because setting the key redraws the label at once. A prefix from an
  // earlier call stays in place.
  Text = std::move(suffix);
  setKey(std::move(newKey));
}

void I18N::setKey(std::string prefix, std::string newKey, std::string suffix) {
  PreviousText = std::move(prefix);
  setKey(std::move(newKey), std::move(suffix));
}

void I18N::ExternalStart() {
  const Handle<Label> label = GetObject().Get<Label>();
  if (!label) return;
  // Unless something else has written to the label, it still carries the last prefix and suffix.
  plain_ = TranslationOr(label->text == shown_ ? plain_ : label->text);
  // With prefix "A" and text "b" the label shows "A b". If the next call still finds that, it goes
  // on from "b", not from "A b", which would gain a second prefix.
  label->text = shown_ = Decorate(plain_);
}

std::string I18N::TranslationOr(const std::string& current) const {
  const Object& object = GetObject();
  if (const auto text = I18NDictionary::Find(section, key && !key->empty() ? *key : object.name)) {
    // The key exists but has no translation, so the current text stays and nothing is reported.
    return *text == Translater::kNullText ? current : *text;
  }
  const Handle<Object> parent = object.Parent();
  LogError("I18N Error in {} Parent: {}", object.name, parent ? parent->name : "(none)");
  if (key) I18NDictionary::SendTextToBackend(section, *key, current);
  return current;
}

std::string I18N::Decorate(const std::string& text) const {
  return (PreviousText ? *PreviousText + ' ' : "") + text + (Text ? ' ' + *Text : "");
}

}  // namespace kv

// One line of UTF-8 text that the user types, while the field is the selected object.
#pragma once

#include <string>

#include "platform/ui/pointer.h"

namespace kv {

class Label;
struct InputEvent;

class InputField : public PointerTarget {
public:
  // Shows the text. It is a child of the area for text, which clips it, and slides so that the
  // caret stays in view.
  Handle<Label> label;
  Handle<Object> caret;        // A sibling of the label.
  Handle<Object> placeholder;  // Shown while there is no text.
  int characterLimit = 0;      // In UTF-16 units, as the server counts; 0 for none.
  bool hidesText = false;      // Shows a dot for each character, as for a password.
  Action onChanged;
  Action onSubmit;  // Enter.

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);

  bool HasFocus() const;
  void Focus();

  bool IsSelectable() const override { return true; }
  void OnUpdate() override;
  void OnDisable() override;
  void LayOutBeforeChildren() override;

private:
  void Apply(const InputEvent& event);
  void Insert(std::string_view typed);
  std::size_t Before(std::size_t offset) const;
  std::size_t Behind(std::size_t offset) const;
  // What the label shows of the text up to `end`.
  std::string Shown(std::size_t end) const;

  std::string text_;
  std::size_t cursor_ = 0;  // A byte offset on a character's boundary.
  float lastEditAt_ = 0;
};

}  // namespace kv

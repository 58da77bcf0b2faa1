/*
 * Edits one line of UTF-8 text from the typed events and shows it through a label and a caret.
 * While the field has focus, each update applies the frame's events to the text and a byte offset
 * into it; layout then derives the label, the placeholder, the slide and the caret from those two.
 * Offsets move by whole characters, so that an edit can't split one.
 */
#include "platform/ui/input_field.h"

#include <utf8proc.h>

#include "platform/base/time.h"
#include "platform/data/text.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretMargin = 4;
constexpr std::string_view kHiddenCharacter = "\u2022";

bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

// Goes through Insert, so the filter for control characters and the limit hold here too, and the
// cursor ends behind the text. It doesn't call `onChanged`.
void InputField::SetText(std::string_view text) {
  text_.clear();
  cursor_ = 0;
  Insert(text);
}

bool InputField::HasFocus() const {
  return Pointer::Selected() == &GetObject();
}

void InputField::Focus() {
  Pointer::Select(GetObject());
}

void InputField::OnDisable() {
  if (HasFocus()) Pointer::Select(nullptr);
}

void InputField::OnUpdate() {
  for (const InputEvent& event : Input::Typed()) {
    // Asked again for each event, as a callback may have moved the focus; the rest of the frame's
    // events are then not applied here.
    if (!HasFocus()) return;
    // Compared afterwards, so that moving the cursor or typing past the limit doesn't count as a
    // change.
    const std::string before = text_;
    Apply(event);
    lastEditAt_ = Time::RealNow();
    if (text_ != before && onChanged) onChanged();
  }
}

void InputField::Apply(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Text) return Insert(event.text);
  switch (event.key) {
    case Key::Backspace: {
      const std::size_t end = std::exchange(cursor_, Before(cursor_));
      text_.erase(cursor_, end - cursor_);
      break;
    }
    case Key::Delete:
      text_.erase(cursor_, Behind(cursor_) - cursor_);
      break;
    case Key::Left:
      cursor_ = Before(cursor_);
      break;
    case Key::Right:
      cursor_ = Behind(cursor_);
      break;
    case Key::Home:
      cursor_ = 0;
      break;
    case Key::End:
      cursor_ = text_.size();
      break;
    case Key::Enter:
      if (onSubmit) onSubmit();
      break;
    default:
      break;
  }
}

// Takes whole, printable characters for as long as they fit.
void InputField::Insert(std::string_view typed) {
  while (!typed.empty()) {
    const std::string_view rest = typed;
    const std::optional<char32_t> code = TakeCharacter(typed);
    const std::string_view character = rest.substr(0, rest.size() - typed.size());
    // Skips what doesn't decode, and control characters such as tabs and line breaks.
    if (!code || utf8proc_category(static_cast<utf8proc_int32_t>(*code)) == UTF8PROC_CATEGORY_CC) {
      continue;
    }
    // An emoji outside the basic plane counts as two units: with a limit of 5 and 4 in use it is
    // refused, and so is all that follows it.
    if (characterLimit > 0 && Utf16Length(text_) + Utf16Length(character) > characterLimit) return;
    text_.insert(cursor_, character);
    cursor_ += character.size();
  }
}

std::size_t InputField::Before(std::size_t offset) const {
  // Steps back over continuation bytes to a leading byte. In "aé", offset 3 passes 2 and stops at
  // 1; offset 0 stays.
  while (offset > 0 && IsContinuation(text_[--offset])) {
  }
  return offset;
}

std::size_t InputField::Behind(std::size_t offset) const {
  // At the end of the text this reads the string's terminating zero, which is no continuation
  // byte, so the loop stops there.
  while (offset < text_.size() && IsContinuation(text_[++offset])) {
  }
  return offset;
}

std::string InputField::Shown(std::size_t end) const {
  const std::string_view typed = std::string_view(text_).substr(0, end);
  if (!hidesText) return std::string(typed);
  std::string dots;
  for (const char byte : typed) {
    if (!IsContinuation(byte)) dots += kHiddenCharacter;
  }
  return dots;
}

void InputField::LayOutBeforeChildren() {
  if (placeholder) placeholder->SetActive(text_.empty());
  if (!label) return;
  Object& line = label->GetObject();
  label->text = Shown(text_.size());
  label->fitWidth = true;

  const Rect area = line.Parent()->LocalRect();
  // Measured on what is shown, dots included, so that the caret matches the label.
  const float cursorX = TextLayout(Shown(cursor_), label->style, {0, 0}).Size().x;
  // Slides left only when the caret would leave the area: 200 wide with the caret at 250 gives 200
  // - 4 - 250, so the line starts 54 to the left.
  const float left = area.min.x + std::min(0.0f, area.Size().x - kCaretMargin - cursorX);
  line.SetPivot({0, line.Pivot().y});
  line.SetLocalPosition({left, line.LocalPosition().y, 0});
  if (!caret) return;
  // Counted from the last event, so the caret stays lit while the user types.
  const float blink = std::fmod(Time::RealNow() - lastEditAt_, kBlinkSeconds);
  caret->SetActive(HasFocus() && blink < kBlinkSeconds / 2);
  caret->SetLocalPosition({left + cursorX + 1, line.LocalPosition().y, 0});
}

}  // namespace kv

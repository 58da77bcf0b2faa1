#include "platform/ui/button.h"

namespace kv {

Button& Button::AddClick(Action handler) {
  handlers_.push_back(std::move(handler));
  return *this;
}

void Button::OnClick() {
  if (!interactable) return;
  // A copy, since a handler may change the list.
  for (const Action& handler : std::vector(handlers_)) handler();
}

}  // namespace kv

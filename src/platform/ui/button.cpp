#include "platform/ui/button.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"

namespace kv {

Button& Button::AddClick(Action handler) {
  handlers_.push_back(std::move(handler));
  return *this;
}

void Button::OnClick() {
  if (!interactable) return;
  const std::string path = GetObject().Path();
  // A copy, since a handler may change the list.
  for (const Action& handler : std::vector(handlers_)) Guarded(path, handler);
}

}  // namespace kv

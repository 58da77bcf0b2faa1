#include "platform/ui/modal.h"

#include <utility>

#include "platform/input/input.h"

namespace kv {

void Modal::OnUpdate() {
  hasBackKey_ = Input::KeyWentDown(Key::Back) && open_.back() == this;
}

// Were it to close during the updates, what lies behind would take the same key press.
void Modal::OnLateUpdate() {
  if (std::exchange(hasBackKey_, false)) onBack_();
}

}  // namespace kv

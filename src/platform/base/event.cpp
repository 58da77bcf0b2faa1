/*
 * Changes the handler list by copying it and swapping in the copy, which leaves a list held by a
 * running Raise untouched.
 */
#include "platform/base/event.h"

#include <algorithm>

namespace kv {

void EventBase::Add(const Handler& handler) {
  Handlers changed = handlers_ ? *handlers_ : Handlers{};
  changed.push_back(handler);
  handlers_ = std::make_shared<const Handlers>(std::move(changed));
}

void EventBase::Remove(const HandlerKey& key) {
  if (!handlers_) return;
  Handlers changed = *handlers_;
  const auto last = std::find_if(changed.rbegin(), changed.rend(),
                                 [&](const Handler& handler) { return handler.key == key; });
  if (last == changed.rend()) return;
  // A reverse iterator's base lies one past its element, hence the step before converting.
  changed.erase(std::next(last).base());
  handlers_ = std::make_shared<const Handlers>(std::move(changed));
}

}  // namespace kv

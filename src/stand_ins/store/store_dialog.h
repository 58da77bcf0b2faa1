// The dialog in which a player confirms or cancels a purchase in the local store.
#pragma once

#include <functional>

#include "platform/outside/store.h"

namespace kv {

class StoreDialog : public Component {
public:
  using Completion = std::function<void(bool confirmed)>;

  static constexpr char kTemplate[] = "StandIns/Store";

  std::function<void(const StoreProduct&)> showProduct;  // Set by the template.

  static bool IsOpen() { return static_cast<bool>(open_); }
  // It outlasts scene changes.
  static void Open(const StoreProduct& product, Completion done);

  void End(bool confirmed);

private:
  static inline Handle<StoreDialog> open_;
  Completion done_;
};

}  // namespace kv

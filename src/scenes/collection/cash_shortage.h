// The pop-up that sends a user who is short of cash to the shop.
#pragma once

#include "scenes/kit/text.h"

namespace kv {

// Hidden at first.
Object& AddCashShortage(Object& layer, std::string name, const kit::Words& message,
                        const Action& close, const Action& goToShop);

}  // namespace kv

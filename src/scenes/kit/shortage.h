// The pop-up that says that a price is too high, and leads to the shop.
#pragma once

#include "scenes/kit/text.h"

namespace kv::kit {

struct ShortageParts {
  Object& object;  // Hidden at first.
  Label& title;
  Label& message;
};

ShortageParts AddShortage(Parent parent, std::string name, const Words& title, const Words& message,
                          const Action& close, const Action& goToShop);

}  // namespace kv::kit

/*
 * Builds the general shortage pop-up with a title about cash, and returns only its object, which
 * is all that callers need.
 */
#include "scenes/collection/cash_shortage.h"

#include "scenes/kit/shortage.h"

namespace kv {

using namespace kit;

Object& AddCashShortage(Object& layer, std::string name, const Words& message, const Action& close,
                        const Action& goToShop) {
  return AddShortage(layer, std::move(name), {"lineups", "no_cash_title", "Not enough cash"},
                     message, close, goToShop)
      .object;
}

}  // namespace kv

// Cards are shared by reference: a change made through one holder is seen by all.
#pragma once

#include <memory>

namespace kv {

struct CardData;
using CardRef = std::shared_ptr<CardData>;

}  // namespace kv

// Draws the numbers of tokens and goalkeepers, coloured by how they have changed.
#pragma once

#include "platform/base/handle.h"

namespace kv {

class Image;

struct Digits {
  Handle<Image> single;
  Handle<Image> tens;
  Handle<Image> units;

  // Red below `full`, else green above `base`. A number that has no pictures is logged and not
  // shown.
  void Show(int value, int full, int base) const;
};

}  // namespace kv

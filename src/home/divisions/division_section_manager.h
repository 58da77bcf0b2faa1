// The division browser's pages, and the tables of what each division pays.
#pragma once

#include <map>

#include "economy/boxes/box_data.h"
#include "platform/data/ordered_map.h"
#include "platform/scene/component.h"

namespace kv {

class DivisionSectionManager : public Component {
public:
  using CardsByBox = OrderedMap<BoxType, int>;

  // Key 0 is division 9, and key 8 division 1.
  static inline std::map<int, CardsByBox> divCardData;
  static inline std::map<int, int> divCoinData;
  static inline std::map<int, int> divCoinMaxData;  // For one day.

  static void InitDivisionData(const Json& rawData);
};

}  // namespace kv

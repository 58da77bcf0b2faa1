#include "home/divisions/division_section_manager.h"

#include "platform/data/json.h"

namespace kv {

void DivisionSectionManager::InitDivisionData(const Json& rawData) {
  divCardData.clear();
  divCoinData.clear();
  divCoinMaxData.clear();
  for (int index = 0; index < rawData.Size(); ++index) {
    const Json division = rawData[index];
    CardsByBox& boxes = divCardData[index];
    for (const Json& box : division["boxes"]) {
      boxes.Set(static_cast<BoxType>(box["id"].Int()), box["num_cards"].Int());
    }
    divCoinData[index] = division["coins"].Int();
    divCoinMaxData[index] = division["coinsMax"].Int();
  }
}

}  // namespace kv

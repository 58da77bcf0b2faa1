// The pop-up that tells what wins pay in a division.
#pragma once

#include <vector>

#include "home/divisions/division_section_manager.h"

namespace kv {

class Image;
class Label;

class PopupDivisionScript : public Component {
public:
  Handle<Label> title;
  Handle<Label> cashValue;
  Handle<Label> cashMaxValue;
  // One of each for a kind of box.
  std::vector<Handle<Image>> boxImages;
  std::vector<Handle<Label>> boxCardNumberTexts;

  void setPopupData(const DivisionSectionManager::CardsByBox& boxes, int coins, int coinsMax,
                    int division);
};

}  // namespace kv

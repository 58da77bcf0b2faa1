// What the rows of the club's three pop-ups have in common: a place, a name and two backgrounds.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;

class RankedRow : public Component {
public:
  Handle<Label> userName;
  Handle<Label> position;
  Handle<Image> cellBg;
  Handle<Image> rankBg;

protected:
  void ShowMember(const std::string& name, int place, int userID);
  static std::string RankText(bool isCaptain);
};

}  // namespace kv

// The form with which a user founds a club.
#pragma once

#include <array>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace kv {

class InputField;
class Label;

class ClanCreateManager : public Component {
public:
  static constexpr std::array starsArray{0, 100, 300, 500, 700, 1000, 1300, 1500, 2000};
  // The server's limits.
  static constexpr int kShortestName = 3;
  static constexpr int kLongestName = 20;
  static constexpr int kLongestDescription = 120;

  Handle<InputField> clanNameInput;
  Handle<InputField> clanDescInput;
  Handle<Label> clanTypeLabel;
  Handle<Label> starsNeededLabel;
  Handle<Label> priceLabel;
  Color whiteColor = kWhite;
  Color redColor = kWhite;
  Handle<Object> resourcesPopUp;

  bool isOpen = true;  // Else the captain has to accept each member.
  int currentStarsIndex = 0;

  void OnEnable() override { SetCreateButtonColors(); }
  void OnStart() override;

  void DecreaseStars();
  // Goes up to one step above the user's own stars.
  void IncreaseStars();
  void NextType();
  void PreviousType() { NextType(); }
  void CreateClanButton();
  void CloseResourcesPopUp();
  void CloseResourcesAndGoShop();

private:
  void SetCreateButtonColors();
  void SetTypeLabel();
  void SetStarsIndex(int index);
};

}  // namespace kv

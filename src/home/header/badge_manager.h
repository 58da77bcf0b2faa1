// Marks the lineup and shop buttons when there is something behind them to look at.
#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;
class MenuSection;

class BadgeManager : public Component {
public:
  // The two buttons' backgrounds.
  Handle<Image> lineupButton;
  Handle<Image> shopButton;
  Sprite green_button;  // Something has not been seen yet.
  Sprite blue_button;

  Handle<Object> newLineupBadge;  // Counts new cards.
  Handle<Label> newLineupText;
  Handle<Object> lineupBadge;  // Counts cards that can be upgraded.
  Handle<Label> numLineupText;
  Handle<Object> shopOfferBadge;
  Handle<Object> shopNewBadge;

  void OnEnable() override;
  void OnStart() override { Refresh(); }

  void SetLineUpBadgeState();
  void SetShopBadgeState();

  // How many cards could be upgraded when the user last opened the lineup.
  static void SetLineupBadgeNumber(int number);
  static int LastLineupBadgeNumber();

private:
  void OnSectionLoaded(MenuSection& section);
  void OnServiceRequestDidFinish() { StartRoutine(RefreshRoutine()); }
  void OnShopLoaded() { SetShopBadgeState(); }
  Routine RefreshRoutine();
  void Refresh();
};

}  // namespace kv

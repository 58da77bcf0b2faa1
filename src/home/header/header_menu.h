// The bar at the top of the home screen, with the user's name, level and balances.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;
class MenuSection;
class SettingsPopUpManager;

class HeaderMenu : public Component {
public:
  static constexpr float MaxSize = 406;  // The width of a full experience bar.

  Handle<Object> homeBackButton;  // Takes the place of the user block outside the home section.
  Handle<Object> userInfoHolder;
  Handle<Object> facebookButton;
  Handle<Object> socialButton;  // The way to the club.
  Handle<Label> userExp;
  Handle<Label> divisionText;
  Handle<Label> levelText;
  Handle<Label> cash;
  Handle<Label> coins;
  Handle<Label> userName;
  Handle<Object> barraExp;
  Handle<Image> userPhoto;
  Handle<SettingsPopUpManager> settingsPopUp;
  Handle<Object> KeeperPopUp;  // Its animator shows it while "ShowPopUp" is set.

  bool PopUpKeeper = false;
  bool canChangePhoto = false;  // While it is clear, one picture update is skipped.

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void SetUserInfo();
  // Only at the start: later the flying experience redraws the bar.
  void SetSizeExp();
  void SetUserImage();
  // Shows the button to a user who has yet to link an account.
  void HideFacebookButton();

  void FacebookConnect();
  void showSettingsPopUp();
  void ShowKeeperPopUp();
  void GoToBuyCash();

private:
  void OnFacebookPhoto(bool b) { canChangePhoto = b; }
  void OnSectionLoaded(MenuSection& section);
  void OnUserInfoUpdated() { SetUserInfo(); }
  void SetKeeperPopUpShown(bool shown);
};

}  // namespace kv

// The settings pop-up of the home screen.
#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Button;

class SettingsPopUpManager : public Component {
public:
  Handle<Button> facebookButton;
  Sprite buttonFacebookLogin;
  Sprite buttonFacebookLogOut;

  // Each is named after the state that it shows, in which the button offers the opposite.
  void FacebookLogIn() { DressSocialButton(buttonFacebookLogOut, "FACEBOOK LOG OUT"); }
  void FacebookLogOut() { DressSocialButton(buttonFacebookLogin, "FACEBOOK LOGIN"); }

private:
  void DressSocialButton(const Sprite& face, const char* caption);
};

}  // namespace kv

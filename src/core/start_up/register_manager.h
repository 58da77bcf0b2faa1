// The sign-in panel of the "Register" scene; elsewhere, the panel in which a user picks a name.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kv {

class Button;
class InputField;

class RegisterManager : public Component {
public:
  static constexpr int kMaxNameLength = 20;

  Handle<Object> loginButtonsParent;
  Handle<Object> guestParent;
  Handle<Object> recoverFacebookParent;  // May be absent.
  Handle<Button> okButton;
  Handle<InputField> inputUserName;

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void GuestSection();
  void Back();
  void FacebookInUseSection();

  void RegisterAsGuest();
  void RegisterFB();
  void CompleteRegisterFB();
  void RecoverFacebookAccount();
  void FacebookAccountRecovered();
  void OnInputTextDidChange(const std::string& text);

private:
  void OnRegisterDidFinish();
  void OnFacebookLoginDidFinish();

  bool isLeaving_ = false;
};

}  // namespace kv

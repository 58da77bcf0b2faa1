// The settings pop-up of the home screen: sound, language, the social account and support.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Button;
class Image;
class Label;

// The look of a button or a language entry is the first picture and the first label in it.
class SettingsPopUpManager : public Component {
public:
  static constexpr std::array<std::string_view, 9> kLanguageCodes{"en", "fr", "pt", "es", "it",
                                                                  "de", "ar", "hr", "tr"};

  static inline std::string supportAddress;  // Empty when there is no such site.

  Handle<Object> popUpSettings;
  Handle<Label> userId;
  Handle<Label> version;

  Handle<Object> selectLanguage;
  std::vector<Handle<Image>> languages;  // In the order of the codes.
  Handle<Button> languageButton;
  Sprite selectedLanguage;
  Sprite unselectedLanguage;
  Sprite overLanguage;
  Color unselectedLanguageTextColor = kWhite;

  // Of each pair, the button that names the current state is the one that can be pressed.
  Handle<Button> musicOnButton;
  Handle<Button> musicOffButton;
  Handle<Button> effectsOnButton;
  Handle<Button> effectsOffButton;
  Sprite buttonMusicEnabled;
  Sprite buttonMusicDisabled;
  Color enabledText = kWhite;
  Color disabledText = kWhite;

  Handle<Button> facebookButton;
  Sprite buttonFacebookLogin;
  Sprite buttonFacebookLogOut;
  Color loginText = kWhite;
  Color logoutText = kWhite;

  void OnStart() override;

  // At every opening.
  void Init();
  void CloseBtn();
  // Closes the language list if it is open, and otherwise the pop-up.
  void deactivePopUp();
  void OpenSupport();

  static bool IsAccountLinked();
  void facebookBtn();
  // Each is named after the state that it shows, in which the button offers the opposite.
  void FacebookLogIn();
  void FacebookLogOut();

  // All eight are named after the button that was pressed, so "On" switches off.
  void MusicOnBtn();
  void MusicOffBtn();
  void EffectsOnBtn();
  void EffectsOffBtn();
  void MusicOn() { ApplyMusic(false); }
  void MusicOff() { ApplyMusic(true); }
  void EffectsOn() { ApplyEffects(false); }
  void EffectsOff() { ApplyEffects(true); }
  void SetSoundButtons();
  void SetEffectsButtons();

  // English for a code that is not offered.
  static int GetLanguageIndex(std::string_view lang);
  void languageBtn();
  void languageSelect(int index);
  // Highlights an entry.
  void test(int index);
  void updateLanguageTexts();
  void updateUnselectedImages();
  void updateSelectedImage(int index);

private:
  void ApplyMusic(bool enabled);
  void ApplyEffects(bool enabled);
  void ShowSwitch(Button& onButton, Button& offButton, bool enabled) const;
};

}  // namespace kv

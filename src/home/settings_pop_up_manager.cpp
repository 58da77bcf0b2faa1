/*
 * Runs the settings pop-up: the music and effects switches, the language list and the social
 * account button. OnStart sets the switches and the language from Config, while Init dresses the
 * account button by the login state. A tap on a switch announces and stores the new state, then
 * goes through ApplyMusic or ApplyEffects, which set the flag in Config and redraw the pair.
 * Pictures and lettering are mostly changed through Dress.
 */
#include "home/settings_pop_up_manager.h"

#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/events/home_event_manager.h"
#include "core/sections/section_manager.h"
#include "core/services/services.h"
#include "core/social/facebook_facade.h"
#include "core/translations/i18n.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "home/sounds/music_manager.h"
#include "platform/scene/scenes.h"
#include "platform/system/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr float kLanguageTextSize = 18;
constexpr float kChosenLanguageTextSize = 24;

// The piece must contain a label, as at(0) throws on an empty list.
Label& LabelOf(const Component& piece) {
  return *piece.GetObject().GetAllInChildren<Label>(true).at(0);
}

// Returns the label so that the caller can go on to set its text or size.
Label& Dress(const Component& piece, const Sprite& face, Color lettering) {
  piece.GetObject().GetAllInChildren<Image>(true).at(0)->sprite = face;
  Label& label = LabelOf(piece);
  label.color = lettering;
  return label;
}

}  // namespace

void SettingsPopUpManager::OnStart() {
  userId->SetNumber(User::id);
  version->text = Device::appVersion;
  // Comes before updateSelectedImage, which copies the chosen entry's text to the language button.
  updateLanguageTexts();
  updateUnselectedImages();
  updateSelectedImage(GetLanguageIndex(Config::language));
  SetEffectsButtons();
  SetSoundButtons();
  selectLanguage->SetActive(false);
}

void SettingsPopUpManager::Init() {
  if (IsAccountLinked()) {
    FacebookLogIn();
  } else {
    FacebookLogOut();
  }
}

void SettingsPopUpManager::CloseBtn() {
  SectionManager::canSwipeSection = true;
  popUpSettings->SetActive(false);
}

void SettingsPopUpManager::deactivePopUp() {
  if (selectLanguage->IsActive()) {
    selectLanguage->SetActive(false);
  } else {
    CloseBtn();
  }
  HomeEventManager::PopupEvent();
}

void SettingsPopUpManager::OpenSupport() {
  Device::OpenUrl(supportAddress);
}

bool SettingsPopUpManager::IsAccountLinked() {
  // Both are needed: a login whose User::idFB is refused by IsSocialId counts as not linked, and
  // the button then offers to log in.
  return FacebookFacade::IsLoggedIn() && FacebookFacade::IsSocialId(User::idFB);
}

void SettingsPopUpManager::facebookBtn() {
  // Dresses the button for the state before the tap; a later link of the account changes it
  // through FacebookLogIn.
  Init();
  if (IsAccountLinked()) {
    FacebookFacade::LogoutAndGoHome();
  } else {
    FacebookFacade::instance->DoLogin(false);
  }
}

void SettingsPopUpManager::FacebookLogIn() {
  Dress(*facebookButton, buttonFacebookLogOut, logoutText).text =
      I18NDictionary::Get("settings", "log_out", "LOG OUT");
}

void SettingsPopUpManager::FacebookLogOut() {
  Dress(*facebookButton, buttonFacebookLogin, loginText).text =
      I18NDictionary::Get("settings", "social_login", "SOCIAL LOGIN");
}

// Pressed while the music is on, so false is announced and stored, and MusicOn, despite its name,
// applies false as well.
void SettingsPopUpManager::MusicOnBtn() {
  EventManager::SoundSettingsChangedEvent(false);
  Config::SetSoundState(false);
  MusicOn();
}

void SettingsPopUpManager::MusicOffBtn() {
  EventManager::SoundSettingsChangedEvent(true);
  Config::SetSoundState(true);
  MusicOff();
}

void SettingsPopUpManager::EffectsOnBtn() {
  EventManager::EffectsSettingsChangedEvent(false);
  Config::SetEffectsState(false);
  EffectsOn();
}

void SettingsPopUpManager::EffectsOffBtn() {
  EventManager::EffectsSettingsChangedEvent(true);
  Config::SetEffectsState(true);
  EffectsOff();
}

// Applies the stored state without announcing or storing it again, unlike the button handlers.
void SettingsPopUpManager::SetSoundButtons() {
  ApplyMusic(Config::IsSoundEnabled());
}

void SettingsPopUpManager::SetEffectsButtons() {
  ApplyEffects(Config::IsEffectsEnabled());
}

void SettingsPopUpManager::ApplyMusic(bool enabled) {
  Config::soundEnabled = enabled;
  // The scene may have no music player; the flag and the switch are still brought up to date.
  if (const auto music = Find<MusicManager>()) {
    if (enabled) {
      music->soundOpen();
    } else {
      music->soundClose();
    }
  }
  ShowSwitch(*musicOnButton, *musicOffButton, enabled);
}

void SettingsPopUpManager::ApplyEffects(bool enabled) {
  Config::effectsEnabled = enabled;
  ShowSwitch(*effectsOnButton, *effectsOffButton, enabled);
}

void SettingsPopUpManager::ShowSwitch(Button& onButton, Button& offButton, bool enabled) const {
  // With the music on, the "On" button is lit and takes the tap that switches it off; the other
  // one is disabled.
  Button& lit = enabled ? onButton : offButton;
  Button& unlit = enabled ? offButton : onButton;
  lit.interactable = true;
  unlit.interactable = false;
  // The effects switch uses the music pictures too, so both switches look the same.
  Dress(lit, buttonMusicEnabled, enabledText);
  Dress(unlit, buttonMusicDisabled, disabledText);
  // Both cover the whole switch, so that a tap anywhere on it flips it.
  lit.GetObject().MoveToFront();
}

// "es" gives 3, and an unknown code gives 0, which is "en". The result also indexes `languages`,
// so the two lists must keep the same order.
int SettingsPopUpManager::GetLanguageIndex(std::string_view lang) {
  const auto* found = std::ranges::find(kLanguageCodes, lang);
  return found == kLanguageCodes.end() ? 0 : static_cast<int>(found - kLanguageCodes.begin());
}

void SettingsPopUpManager::languageBtn() {
  selectLanguage->SetActive(true);
}

void SettingsPopUpManager::languageSelect(int index) {
  // All entries are reset first, or the previous choice would stay highlighted beside the new one.
  updateUnselectedImages();
  updateSelectedImage(index);
  Find<Services>()->ChangeLanguage(std::string(kLanguageCodes.at(index)));
  selectLanguage->SetActive(false);
}

// Changes just the entry's picture on top of the plain look; no language is chosen, and the
// language button keeps its text.
void SettingsPopUpManager::test(int index) {
  updateUnselectedImages();
  languages.at(index)->sprite = overLanguage;
}

void SettingsPopUpManager::updateLanguageTexts() {
  for (const auto& entry : languages) LabelOf(*entry).GetObject().Get<I18N>()->ExternalStart();
}

void SettingsPopUpManager::updateUnselectedImages() {
  for (const auto& entry : languages) {
    // The size is reset as well, because updateSelectedImage enlarges the chosen entry from 18 to
    // 24.
    Dress(*entry, unselectedLanguage, unselectedLanguageTextColor).style.size = kLanguageTextSize;
  }
}

void SettingsPopUpManager::updateSelectedImage(int index) {
  Label& chosen = Dress(*languages.at(index), selectedLanguage, kWhite);
  chosen.style.size = kChosenLanguageTextSize;
  LabelOf(*languageButton).text = chosen.text;
}

namespace {

// Turns the account button to "log out" once an account is linked, and does nothing when no
// settings pop-up is found.
[[maybe_unused]] const bool kSocialLinked = AreaLinks::Link(AreaLinks::socialAccountLinked, [] {
  if (const auto settings = Find<SettingsPopUpManager>()) settings->FacebookLogIn();
});

}  // namespace

}  // namespace kv

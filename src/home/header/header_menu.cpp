/*
 * Fills the home header from the static user data and switches its buttons as sections change.
 * Texts are redrawn at the start and on each user update, while the experience bar's width is set
 * here only at the start. The picture has its own path, gated by canChangePhoto. The goalkeeper
 * pop-up is driven by an animator flag with PopUpKeeper as its mirror.
 */
#include "home/header/header_menu.h"

#include "core/analytics/onboarding_event_manager.h"
#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/events/home_event_manager.h"
#include "core/sections/section_manager.h"
#include "core/social/facebook_facade.h"
#include "core/translations/division_texts.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "home/settings_pop_up_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/data/text.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void HeaderMenu::OnEnable() {
  Listen(HomeEventManager::FacebookPhoto, &HeaderMenu::OnFacebookPhoto);
  Listen(EventManager::SectionLoaded, &HeaderMenu::OnSectionLoaded);
  Listen(EventManager::UserInfoUpdated, &HeaderMenu::OnUserInfoUpdated);
  Listen(EventManager::UserPhotoLoaded, &HeaderMenu::SetUserImage);
  Listen(OnboardingEventManager::FBConnect, &HeaderMenu::SetUserImage);
}

void HeaderMenu::OnStart() {
  SetUserImage();
  SetUserInfo();
  SetSizeExp();
}

void HeaderMenu::OnUpdate() {
  // A press anywhere closes the pop-up, including one on the pop-up itself.
  if (PopUpKeeper && Input::PointerWentDown()) SetKeeperPopUpShown(false);
}

void HeaderMenu::SetUserInfo() {
  // This one label stands for the whole block: without it none of the others is touched.
  if (!userExp) return;
  coins->SetNumber(User::coins);
  cash->SetNumber(User::cash);
  userName->text = ToShownUpper(User::name);
  levelText->SetNumber(User::userLevel);
  // A next-level requirement of zero or less means there is no further level to reach.
  userExp->text =
      User::nextLevelExp <= 0 ? "MAX " : fmt::format("{}/{}", User::experience, User::nextLevelExp);
  divisionText->text = DivisionCaption(User::userDivision);
}

void HeaderMenu::SetSizeExp() {
  // The zero check prevents a division by zero, and the cast keeps the fraction. With 150 of 600
  // the share is 0.25 and the bar 101.5 wide.
  const float share =
      User::nextLevelExp == 0 ? 0 : static_cast<float>(User::experience) / User::nextLevelExp;
  barraExp->SetSize({Clamp01(share) * MaxSize, barraExp->Size().y});
}

void HeaderMenu::SetUserImage() {
  // Reads the flag and sets it in one step, so a skipped call lets the next one through. The skip
  // covers the name and the account button as well as the picture.
  if (!std::exchange(canChangePhoto, true)) return;
  if (FacebookFacade::userPicture) userPhoto->sprite = FacebookFacade::userPicture;
  userName->text = User::name;
  HideFacebookButton();
}

void HeaderMenu::HideFacebookButton() {
  facebookButton->SetActive(!SettingsPopUpManager::IsAccountLinked());
}

void HeaderMenu::OnSectionLoaded(MenuSection& section) {
  const bool atHome = Object::IsA<HomeSection>(section);
  homeBackButton->SetActive(!atHome);
  userInfoHolder->SetActive(atHome);
  socialButton->SetActive(Config::clubActive && !Object::IsA<ChatSection>(section));
}

void HeaderMenu::FacebookConnect() {
  FacebookFacade::instance->DoLogin(false);
}

void HeaderMenu::showSettingsPopUp() {
  SectionManager::canSwipeSection = false;
  LogDebug("Disabled swipe");
  HomeEventManager::PopupEvent();
  settingsPopUp->popUpSettings->SetActive(true);
  settingsPopUp->Init();
}

void HeaderMenu::ShowKeeperPopUp() {
  SetKeeperPopUpShown(true);
  HomeEventManager::PopupEvent();
}

void HeaderMenu::SetKeeperPopUpShown(bool shown) {
  KeeperPopUp->Get<Animator>()->SetBool("ShowPopUp", shown);
  // OnUpdate relies on this to know when a press should close the pop-up.
  PopUpKeeper = shown;
}

void HeaderMenu::GoToBuyCash() {
  EventManager::BuyCashEvent();
}

namespace {

// The header is looked up when the link is called, because this registration runs before any scene
// object exists.
[[maybe_unused]] const bool kBuyCashLinked =
    AreaLinks::Link(AreaLinks::goToBuyCash, [] { Find<HeaderMenu>()->GoToBuyCash(); });

}  // namespace

}  // namespace kv

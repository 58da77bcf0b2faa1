/*
 * Runs the form for founding a club: the star threshold, the open or invitation type, and the
 * final request to ClubServices. The price is coloured again at each activation, since the user's
 * cash may have changed meanwhile, and CreateClanButton checks it once more before sending.
 */
#include "clubs/lobby/clan_create_manager.h"

#include "clubs/club_services.h"
#include "core/areas/area_links.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/sections/section_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "platform/base/log.h"
#include "platform/data/text.h"
#include "platform/scene/scenes.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

bool CanAffordClub() {
  return User::cash >= Config::createClubPrice;
}

}  // namespace

void ClanCreateManager::OnStart() {
  SetStarsIndex(0);
  SetTypeLabel();
  priceLabel->SetNumber(Config::createClubPrice);
  SetCreateButtonColors();
}

void ClanCreateManager::SetCreateButtonColors() {
  priceLabel->color = CanAffordClub() ? whiteColor : redColor;
}

void ClanCreateManager::SetTypeLabel() {
  clanTypeLabel->text = isOpen ? I18NDictionary::Get("club", "open", "Open")
                               : I18NDictionary::Get("club", "invitation", "Invitation");
}

void ClanCreateManager::NextType() {
  isOpen = !isOpen;
  SetTypeLabel();
}

// Clamping lets the two step buttons pass a neighbouring index unchecked: -1 becomes 0, and 9
// becomes 8, the last entry.
void ClanCreateManager::SetStarsIndex(int index) {
  currentStarsIndex = std::clamp(index, 0, static_cast<int>(starsArray.size()) - 1);
  starsNeededLabel->SetNumber(starsArray.at(currentStarsIndex));
}

void ClanCreateManager::DecreaseStars() {
  SetStarsIndex(currentStarsIndex - 1);
}

// Compares with the current step, not the next. A user with 350 stars can go from 300 to 500, but
// no further, as 350 is below 500.
void ClanCreateManager::IncreaseStars() {
  if (User::stars >= starsArray.at(currentStarsIndex)) SetStarsIndex(currentStarsIndex + 1);
}

// The price is checked first, so a user who is short of cash sees the pop-up whatever the name is.
// The length is in UTF-16 units, not bytes: "ñu" takes three bytes in UTF-8 but counts as 2 and is
// refused.
void ClanCreateManager::CreateClanButton() {
  if (!CanAffordClub()) {
    resourcesPopUp->SetActive(true);
  } else if (Utf16Length(clanNameInput->Text()) < kShortestName) {
    UIOverlayManager::CreateErrorOverlay(
        I18NDictionary::Get("club", "error_name", "Name should at least contain 3 characters"));
  } else if (const auto services = Find<ClubServices>()) {
    services->CreateClub(clanNameInput->Text(), clanDescInput->Text(), isOpen ? 1 : 0,
                         starsArray.at(currentStarsIndex));
  }
}

void ClanCreateManager::CloseResourcesPopUp() {
  resourcesPopUp->SetActive(false);
}

void ClanCreateManager::CloseResourcesAndGoShop() {
  CloseResourcesPopUp();
  SectionManager::canSwipeSection = true;
  LogDebug("Enabled swipe");
  AreaLinks::Call(AreaLinks::goToBuyCash);
}

}  // namespace kv

/*
 * Fills the versus screen on start and renews the rival's picture when RivalPhotoLoaded is raised,
 * since it may load later. The sound methods are called by the animation's clips.
 */
#include "match_view/interludes/versus_controller.h"

#include "core/events/event_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/user.h"
#include "match/game_manager.h"
#include "match/online/network_manager.h"
#include "match_view/interludes/play_effect.h"
#include "match_view/profile_pictures.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"

namespace kv {

namespace {

// The label "DIVISION" and division 3 give "DIVISION 3".
std::string DivisionLine(int division) {
  return I18NDictionary::Get("info", "user_division", "DIVISION") + " " + std::to_string(division);
}

}  // namespace

void VersusController::OnEnable() {
  Listen(EventManager::RivalPhotoLoaded, &VersusController::SetRivalimage);
}

// Needs a GameManager in the scene, as the rival's name comes from it.
void VersusController::Init() {
  const auto gm = Find<GameManager>();
  userName->text = User::name;
  rivalName->text = gm->GetRivalName();
  userDivision->text = DivisionLine(User::userDivision);
  // Without a network manager there is no league to ask for, so the rival is shown in the user's
  // own division.
  rivalDivision->text =
      DivisionLine(gm->netManager ? gm->netManager->GetRivalLeague() : User::userDivision);
  SetRivalimage();
  SetUserImage();
}

void VersusController::SetRivalimage() {
  ShowRivalPicture(*rivalImg);
}

void VersusController::SetUserImage() {
  ShowUserPicture(*userImg);
}

void VersusController::playWheel() {
  PlayEffect(*wheel);
}

void VersusController::stopWheel() {
  // Doesn't look at the effects switch, so a wheel that was started before the switch went off
  // still stops.
  wheel->Stop();
}

void VersusController::playWhoosh() {
  PlayEffect(*whoosh);
}

void VersusController::playFound() {
  PlayEffect(*found);
}

}  // namespace kv

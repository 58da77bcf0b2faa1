/*
 * Counts how long a user has waited for a friendly match and ends the wait once it exceeds
 * Config::maxFriendlyMatchWaitTime. Init only notes the start and sets isToEnable; OnEnable then
 * shows the holder and starts CountUp. Every way of ending the wait through the panel clears
 * isToEnable, so a later activation does not bring the timer back.
 */
#include "clubs/friendly_match_home_panel.h"

#include "clubs/club_services.h"
#include "clubs/screen/chat_manager.h"
#include "clubs/time_texts.h"
#include "core/areas/area_links.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "match/online/photon_manager.h"
#include "platform/base/time.h"
#include "platform/realtime/realtime_client.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

void WithdrawInvitation() {
  if (const auto services = Find<ClubServices>()) services->DeleteMatch(User::id);
}

void RestoreInviteButton() {
  if (ChatManager::instance) ChatManager::instance->SetCancelMatchButtonActive(false);
}

}  // namespace

void EndFriendlyMatchWait() {
  WithdrawInvitation();
  PhotonManager::client->LeaveRoom();
  RestoreInviteButton();
}

void FriendlyMatchHomePanel::Init() {
  if (!instance) return;
  instance->timeStarted = Time::RealNow();
  instance->isToEnable = true;
}

// The flag has to be read before Forget clears it, or the invitation would stay on the server.
void FriendlyMatchHomePanel::Cancel() {
  if (instance && instance->isToEnable) WithdrawInvitation();
  Forget();
}

void FriendlyMatchHomePanel::Forget() {
  if (!instance) return;
  instance->isToEnable = false;
  RestoreInviteButton();
  instance->holder->SetActive(false);
  instance->routine.Stop();
}

void FriendlyMatchHomePanel::Abandon() {
  if (!instance || !instance->isToEnable) return;
  Cancel();
  PhotonManager::client->LeaveRoom();
}

void FriendlyMatchHomePanel::OnEnable() {
  if (isToEnable) EnablePanel();
}

void FriendlyMatchHomePanel::EnablePanel() {
  holder->SetActive(true);
  // Without this, a second activation would leave two counters running.
  routine.Stop();
  routine = StartRoutine(CountUp());
}

// The time comes from the clock, not from counting turns, so the time between Init and the first
// showing counts too. With a limit of 60, the turn at 60 repeats, 61 is shown for a second, and
// then the wait ends.
Routine FriendlyMatchHomePanel::CountUp() {
  int elapsed = 0;
  do {
    elapsed = static_cast<int>(Time::RealNow() - timeStarted);
    timerText->text = MinutesAndSeconds(elapsed);
    co_await Seconds(1);
  } while (elapsed <= Config::maxFriendlyMatchWaitTime);
  EndFriendlyMatchWait();
  holder->SetActive(false);
  isToEnable = false;
}

namespace {

[[maybe_unused]] const bool kFriendlyLinked =
    AreaLinks::Link(AreaLinks::abandonFriendlyMatch, &FriendlyMatchHomePanel::Abandon);

}  // namespace

namespace {

[[maybe_unused]] const bool kForgetFriendlyLinked =
    AreaLinks::Link(AreaLinks::forgetFriendlyMatch, &FriendlyMatchHomePanel::Forget);

}  // namespace

}  // namespace kv

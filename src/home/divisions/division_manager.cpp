/*
 * Fills the home panel from the static values in User. OnCreate deals with a pending promotion and
 * starts the countdown, OnStart loads the stadium, badge and season reminder, and later updates of
 * the user's data redraw just the stars.
 */
#include "home/divisions/division_manager.h"

#include "core/events/event_manager.h"
#include "core/translations/division_texts.h"
#include "core/user/user.h"
#include "home/seasons/season_countdown.h"
#include "home/seasons/season_rank_manager.h"
#include "integrations/notifications/push_notifications_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "protocol/kinds.h"

namespace kv {

void DivisionManager::OnCreate() {
  // The exchange clears the flag, so a promotion is handled once. The old stadium goes here, and
  // OnStart loads that of the new division.
  if (std::exchange(User::shouldDivUp, false)) {
    ShowStars();
    checkStadiumObject();
  }
  // Stopping the earlier routine first keeps two countdowns from writing to the same label.
  timerUpdater.Stop();
  timerUpdater = StartRoutine(RunSeasonCountdown(timer));
}

void DivisionManager::OnEnable() {
  Listen(EventManager::UserInfoUpdated, &DivisionManager::OnUserInfoUpdated);
}

void DivisionManager::OnStart() {
  ShowStars();
  LoadCorrectStadium();
  rankBadgeImage->sprite = SeasonRankManager::instance->GetSpriteByRank(User::myRank);
  // The home screen shows again long after the season's time arrived, after a match for one.
  if (const auto reminders = Find<PushNotificationsManager>()) {
    reminders->PushDaysEndSeason(SeasonSecondsLeft());
  }
}

void DivisionManager::LoadCorrectStadium() {
  checkStadiumObject();
  if (const Template stadium = LoadTemplate(StadiumTemplatePath(User::userDivision))) {
    stadiumObject = Instantiate(stadium, stadiumsParent);
  }
}

void DivisionManager::checkStadiumObject() {
  if (stadiumObject) stadiumObject->Destroy();
}

void DivisionManager::ShowStars() {
  const bool towardsDivision = User::nextStarLevel < kNoStarTarget;
  const bool towardsRank = !towardsDivision && User::nextStarRank < kNoStarTarget;
  nextDivisionText->GetObject().SetActive(towardsDivision);
  nextRankText->GetObject().SetActive(towardsRank);
  userStars->SetNumber(User::stars);
  starsFill->fillAmount = 1;
  // With no target left the bar stays full and the number stands alone. Otherwise 30 stars towards
  // 40 read "30/40" and fill 0.75 of the bar.
  if (!towardsDivision && !towardsRank) return;
  const int goal = towardsDivision ? User::nextStarLevel : User::nextStarRank;
  userStars->text += "/" + std::to_string(goal);
  starsFill->fillAmount = static_cast<float>(User::stars) / static_cast<float>(goal);
}

}  // namespace kv

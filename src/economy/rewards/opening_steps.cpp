/*
 * Wraps the reward, analytics, header and lineup calls that follow a box reply, so that each
 * caller can put them in its own order.
 */
#include "economy/rewards/opening_steps.h"

#include "collection/lineup/line_up_manager.h"
#include "core/analytics/analytic_boxes_event_manager.h"
#include "core/events/event_manager.h"
#include "core/user/user.h"
#include "economy/rewards/reward_helper.h"

namespace kv {

RewardList ReceiveRewards(const Json& content) {
  // The whole list is built before any card is added, so a malformed entry throws while the
  // collection is still unchanged.
  RewardList rewards = RewardHelper::BuildRewards(content);
  RewardHelper::ConsumeRewards(rewards);
  return rewards;
}

void ReportOpening(const std::string& whereFrom, const RewardList& rewards, BoxType type) {
  AnalyticBoxesEventManager::BoxOpenedEvent(
      whereFrom, User::userDivision, User::userLevel, static_cast<int>(type),
      RewardHelper::GetCoinsReward(rewards), RewardHelper::GetCashReward(rewards),
      RewardHelper::GetNumPlayerCards(rewards), RewardHelper::GetNumMagicCards(rewards), 0);
}

void ShowUserHeader(const Json& header) {
  User::UpdateHeaderData(header);
  EventManager::UserInfoUpdatedEvent();
}

void RefreshLineupScreen() {
  // The instance is tested because it is null while no such screen exists.
  if (LineUpManager::instance) LineUpManager::instance->RefreshLineup();
}

}  // namespace kv

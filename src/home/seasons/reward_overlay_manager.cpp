/*
 * Fills the reward overlay from a header's "reward" and shows it. It also links the handler for
 * header rewards, which hands "reward" to this overlay and "seasonReward" to the season-end
 * screen.
 */
#include "home/seasons/reward_overlay_manager.h"

#include "core/areas/area_links.h"
#include "home/seasons/season_end_reward_manager.h"
#include "platform/data/json.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void RewardOverlayManager::Init(const Json& dataRaw) {
  if (!dataRaw) return;
  subtitle->text = dataRaw["title"].Text();
  amountText->text = "x" + dataRaw["amount"].Text();
  // The type is compared as text: "1" shows coins, and any other value shows cash.
  rewardImage->sprite = dataRaw["type"].Text() == "1" ? coins : cash;
  SetShown(true);
}

void RewardOverlayManager::SetShown(bool shown) {
  holder->SetActive(shown);
  bg->SetActive(shown);
}

namespace {

// The rewards that come with the user's header, which core reads.
[[maybe_unused]] const bool kHeaderRewardsLinked =
    AreaLinks::Link(AreaLinks::showHeaderRewards, [](const Json& header) {
      // The link is made while globals are initialised, before a component has set its instance,
      // so each screen is checked on its own.
      if (RewardOverlayManager::instance) RewardOverlayManager::instance->Init(header["reward"]);
      if (SeasonEndRewardManager::instance) {
        SeasonEndRewardManager::instance->Init(header["seasonReward"]);
      }
    });

}  // namespace

}  // namespace kv

/*
 * Holds back what matches, boxes and donated cards have paid until its flight can be seen. Event
 * handlers store the amounts in the `toGive` fields, and a later event, or the same one for a
 * donated card, releases them through ReleasePending. giveResource then waits for the generator of
 * that kind, starts the flight and clears the field. ChannelOf ties each kind to its field, its
 * ready flag and its generator.
 */
#include "home/flights/resources_animation_controller.h"

#include "core/events/event_manager.h"
#include "core/events/game_event_manager.h"
#include "core/events/line_up_event_manager.h"
#include "core/events/shop_event_manager.h"
#include "core/sections/section_manager.h"
#include "core/transitions/scene_names.h"
#include "economy/rewards/reward_helper.h"
#include "home/flights/generators.h"
#include "match/game_manager.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

bool IsFriendlyMatch() {
  // There may be no match in the scene, which counts as not friendly.
  const auto match = Find<GameManager>();
  return match && match->IsPrivate();
}

}  // namespace

void ResourcesAnimationController::OnEnable() {
  using Self = ResourcesAnimationController;
  Listen(GameEventManager::StoreMatchResultDidCallBack, &Self::OnStoreMatchFinished);
  Listen(GameEventManager::GameWin, &Self::OnStoreMatchResultDidFinish);
  Listen(GameEventManager::GameDraw, &Self::OnStoreMatchResultDidFinish);
  Listen(GameEventManager::GameLost, &Self::OnStoreMatchResultDidFinish);
  Listen(EventManager::SectionLoaded, &Self::OnSectionLoaded);
  Listen(EventManager::OpenBox, &Self::OnOpenBox);
  Listen(EventManager::OpenBoxDidFinish, &Self::OnOpenBoxDidFinish);
  Listen(LineUpEventManager::ImproveCardDidFinish, &Self::OnImproveCardDidFinish);
  Listen(LineUpEventManager::LevelUptoMenu, &Self::OnLevelUptoMenu);
  Listen(ShopEventManager::CardDonated, &Self::OnDonatedCardDidFinish);
}

bool ResourcesAnimationController::HasPendingAmounts() const {
  return exptoGive != 0 || cashtoGive != 0 || coinstoGive != 0 || startoGive != 0 ||
         balltoGive != 0;
}

void ResourcesAnimationController::OnStoreMatchFinished(GameResult /*result*/, int cash,
                                                        const BoxRef& /*box*/) {
  // A replay pays nothing, so it leaves the pending cash as it was.
  if (!IsReplayScene()) cashtoGive = cash;
}

void ResourcesAnimationController::OnStoreMatchResultDidFinish(int homeScore, int /*rivalScore*/,
                                                               int stars) {
  // Friendly matches and replays give neither stars nor balls.
  if (IsFriendlyMatch() || IsReplayScene()) return;
  startoGive = stars;
  // One ball for each goal of the user's side: a 3:1 gives 3.
  balltoGive = homeScore;
}

void ResourcesAnimationController::OnSectionLoaded(MenuSection& section) {
  // Match earnings wait for the home section. Other sections leave them pending.
  if (section.GetObject().name != "Home") return;
  ReleasePending(ResourceType::Cash);
  // ReleasePending lets any amount but 0 through, so this check is what holds back a negative
  // number of stars.
  if (startoGive > 0) ReleasePending(ResourceType::Star);
  ReleasePending(ResourceType::Ball);
}

// Stored when the box opens, but released in OnOpenBoxDidFinish, so the counters do not move while
// it is being opened.
void ResourcesAnimationController::OnOpenBox(const RewardList& rewards, BoxType /*type*/) {
  coinstoGive = RewardHelper::GetCoinsReward(rewards);
  cashtoGive = RewardHelper::GetCashReward(rewards);
}

void ResourcesAnimationController::OnOpenBoxDidFinish() {
  ReleasePending(ResourceType::Coin);
  ReleasePending(ResourceType::Cash);
}

void ResourcesAnimationController::OnLevelUptoMenu() {
  SectionManager::canSwipeSection = true;
  LogDebug("Enabled swipe");
  ReleasePending(ResourceType::Experience);
}

// Nothing to wait for here: both amounts are stored and released in the same call.
void ResourcesAnimationController::OnDonatedCardDidFinish(const CardRef& /*card*/, int cash,
                                                          int experience) {
  exptoGive = experience;
  cashtoGive = cash;
  ReleasePending(ResourceType::Experience);
  ReleasePending(ResourceType::Cash);
}

// The `pending` member refers to the field itself, which is how giveResource can clear the amount
// through a constant Channel.
ResourcesAnimationController::Channel ResourcesAnimationController::ChannelOf(ResourceType type) {
  switch (type) {
    case ResourceType::Experience:
      return {exptoGive, IsExpEnabled, ExperienceGenerator::instance};
    case ResourceType::Cash:
      return {cashtoGive, IsCashEnabled, CashGenerator::instance};
    case ResourceType::Coin:
      return {coinstoGive, IsCoinEnabled, CoinGenerator::instance};
    case ResourceType::Star:
      return {startoGive, IsStarEnabled, StarGenerator::instance};
    // Leaves the switch for the return below, so that the function ends with a value on every
    // path.
    case ResourceType::Ball:
      break;
  }
  return {balltoGive, IsBallEnabled, BallGenerator::instance};
}

void ResourcesAnimationController::ReleasePending(ResourceType type) {
  // Reads the amount without clearing it. That is left to giveResource, once the flight has
  // started.
  if (const int amount = ChannelOf(type).pending; amount != 0) giveSomeResources(type, amount);
}

Routine ResourcesAnimationController::giveResource(ResourceType type, int value) {
  // Relies on Experience being the first kind in the enum and Ball the last. Other values would
  // otherwise be taken for balls by ChannelOf.
  if (type < ResourceType::Experience || type > ResourceType::Ball) co_return;
  // A flag may be left from an earlier visit, whose generator is gone.
  co_await Until([&] { return ChannelOf(type).ready && ChannelOf(type).generator; });
  // Fetched after the wait, because the generator may have been created during it.
  const Channel channel = ChannelOf(type);
  channel.generator->Fly(value);
  // Cleared after the launch, so HasPendingAmounts still reports the amount while its generator is
  // awaited.
  channel.pending = 0;
}

}  // namespace kv

/*
 * Parses a reply's coins, cash and cards into a list of typed rewards, then adds the cards to the
 * collection in a separate step. The counting helpers read the same list by dynamic type, so they
 * can be called before or after that step.
 */
#include "economy/rewards/reward_helper.h"

#include <algorithm>

#include "core/cards/collection_manager.h"
#include "core/events/line_up_event_manager.h"
#include "platform/data/json.h"

namespace kv {
namespace {

std::shared_ptr<RewardBase> ReadCardReward(const Json& entry) {
  const auto type = static_cast<CardType>(entry["type"].RequiredInt());
  const int id = entry["id"].RequiredInt();
  const int quantity = entry["quantity"].RequiredInt();
  // Dereferenced without a test, so the collection must exist before a reply with cards is read.
  const CollectionManager& store = *CollectionManager::instance;
  if (type == CardType::Player) {
    return std::make_shared<CardReward>(store.GetPlayerById(id), quantity);
  }
  // Every type other than Player is looked up as a magic card.
  return std::make_shared<MagicCardReward>(store.GetMagicById(id), quantity);
}

template <typename Kind>
bool Is(const std::shared_ptr<RewardBase>& reward) {
  // A null entry counts as no kind, so the searches below pass over it.
  return reward && reward->As<Kind>();
}

template <typename Kind>
int FirstAmount(const RewardList& rewards) {
  const auto first = std::ranges::find_if(rewards, Is<Kind>);
  return first == rewards.end() ? 0 : (*first)->amount;
}

template <typename Kind>
int Count(const RewardList& rewards) {
  return static_cast<int>(std::ranges::count_if(rewards, Is<Kind>));
}

}  // namespace

RewardList RewardHelper::BuildRewards(const Json& data) {
  RewardList rewards;
  // An amount of zero or less adds no entry, so the opening has no empty panel to show.
  if (const int coins = data["coins"].Int(); coins > 0) {
    rewards.push_back(std::make_shared<CoinsReward>(coins));
  }
  if (const int cash = data["cash"].Int(); cash > 0) {
    rewards.push_back(std::make_shared<CashReward>(cash));
  }
  for (const Json& entry : data["cards"]) rewards.push_back(ReadCardReward(entry));
  return rewards;
}

bool RewardHelper::ConsumeRewards(const RewardList& rewards) {
  const Handle<CollectionManager> store = CollectionManager::instance;
  // False means that nothing was added: there is no collection or the list is empty. A list of
  // coins alone still gives true.
  if (!store || rewards.empty()) return false;
  for (const auto& reward : rewards) {
    if (!Is<AnyCardReward>(reward)) continue;
    const CardRef& card = reward->As<AnyCardReward>()->cd;
    if (Is<CardReward>(reward)) {
      store->AddPlayerCardAmout(card->id, reward->amount);
    } else {
      store->AddMagicCardAmout(card->id, reward->amount);
    }
    // Raised once per entry and after its copies were added, so listeners find the new number in
    // the collection.
    LineUpEventManager::CardReceivedDidFinishEvent(card);
  }
  return true;
}

int RewardHelper::GetCoinsReward(const RewardList& rewards) {
  return FirstAmount<CoinsReward>(rewards);
}
int RewardHelper::GetCashReward(const RewardList& rewards) {
  return FirstAmount<CashReward>(rewards);
}
int RewardHelper::GetNumPlayerCards(const RewardList& rewards) {
  return Count<CardReward>(rewards);
}
int RewardHelper::GetNumMagicCards(const RewardList& rewards) {
  return Count<MagicCardReward>(rewards);
}

}  // namespace kv

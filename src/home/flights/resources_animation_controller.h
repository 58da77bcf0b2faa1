// Notes what the user earns, and lets it fly into the counters once the user can see them. It
// survives scene changes.
#pragma once

#include "core/boxes/box_data.h"
#include "core/cards/card_ref.h"
#include "economy/rewards/reward.h"
#include "platform/scene/component.h"
#include "protocol/kinds.h"

namespace kv {

class MenuSection;
class ResourceGenerator;

class ResourcesAnimationController : public Component {
public:
  enum class ResourceType { Experience = 0, Cash = 1, Coin = 2, Star = 3, Ball = 4 };

  static inline Handle<ResourcesAnimationController> instance;

  // What waits to fly. A new earning replaces the amount of its kind.
  int cashtoGive = 0;
  int coinstoGive = 0;
  int exptoGive = 0;
  int startoGive = 0;  // Lost stars never fly, and stay until the next result.
  int balltoGive = 0;

  // Set by the generators.
  bool IsCashEnabled = false;
  bool IsCoinEnabled = false;
  bool IsExpEnabled = false;
  bool IsStarEnabled = false;
  bool IsBallEnabled = false;

  void OnCreate() override { instance = this; }
  void OnEnable() override;

  bool HasPendingAmounts() const;
  void giveSomeResources(ResourceType type, int value) { StartRoutine(giveResource(type, value)); }

private:
  // Where one kind keeps its state.
  struct Channel {
    int& pending;
    const bool& ready;
    Handle<ResourceGenerator> generator;
  };

  void OnStoreMatchFinished(GameResult result, int cash, const BoxRef& box);
  void OnStoreMatchResultDidFinish(int homeScore, int rivalScore, int stars);
  void OnSectionLoaded(MenuSection& section);
  void OnOpenBox(const RewardList& rewards, BoxType type);
  void OnOpenBoxDidFinish();
  void OnImproveCardDidFinish(const CardRef& /*card*/, int exp) { exptoGive = exp; }
  void OnLevelUptoMenu();
  void OnDonatedCardDidFinish(const CardRef& card, int cash, int experience);

  Channel ChannelOf(ResourceType type);
  void ReleasePending(ResourceType type);
  Routine giveResource(ResourceType type, int value);
};

}  // namespace kv

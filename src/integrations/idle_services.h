// Where further outside services would be reached: two offer walls, the platform's achievements and
// the store's review prompt. None is connected, so these answer at once and do nothing.
#pragma once

#include <map>
#include <string>

#include "core/cards/card_ref.h"
#include "platform/scene/component.h"

namespace kv {

class IronSourceKVQ : public Component {
public:
  static inline Handle<IronSourceKVQ> instance;

  void OnCreate() override { instance = this; }

  void Init() {}
  static void OpenOfferWall() {}
  void OfferwallAvailableEvent(bool /*available*/) {}
  void OfferwallOpenedEvent() {}
  void OfferwallClosedEvent() {}
  void OfferwallAdCreditedEvent(const std::map<std::string, std::string>& values);
};

class TapJoyKVQ : public Component {};

class NativeReviewRequest : public Component {
public:
  static void RequestReview() {}
};

class AchievementsKVQ : public Component {
public:
  static inline Handle<AchievementsKVQ> instance;

  void OnCreate() override { instance = this; }

  static void DoLogin() {}
  static bool IsShowLoginButton() { return false; }
  static void ShowLeaderBoard() {}
  static void ShowAchievements() {}

  static void CheckClubAchievement() {}
  void OnClubJoined() {}
  void OnGameWin(int /*homeScore*/, int /*rivalScore*/, int /*stars*/) {}
  void OnCardReceived(const CardRef& /*card*/) {}
  void ReportDivisionLevelUp(int /*division*/) {}
};

}  // namespace kv

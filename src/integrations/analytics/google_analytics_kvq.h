// Logs a named analytics event for each relayed occurrence, and decides the one-time milestones.
// There is exactly one, which lives all run.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace kv {

class GoogleAnalyticsKVQ : public Component {
public:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { StartRoutine(TimeCountRoutine()); }

  static void SeasonRank(int rankNumber);
  static void SeasonRankingPosition(int position);
  static void SeasonButtonClick();
  static void LogPhotonError(int times);
  static void ProductBought(std::string_view transactionIdentifier,
                            std::string_view productIdentifier, float price, int cantidad,
                            std::string_view currencyCode);
  static void VideoVisto(std::string_view rewardType);

  // Available, though the game reports none of these at present.
  static void InterstitialVisto();
  static void SetUserID();
  static void Event_Coins_Won_because_ads(std::string_view payment, std::string_view product,
                                          float revenue);
  static void FirstBoxVideoRequested();
  static void FirstBoxVideoFinished();
  void OnGameWonAFK();
  void OnGamelostAFK();

private:
  // A text as a template argument, which makes each name's handler a member of its own.
  template <std::size_t Size>
  struct Name {
    constexpr Name(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size]{};
  };
  template <Name name>
  void Logs();
  template <Name name>
  void LogsOutsideReplays();

  void ListenToTutorial();
  void ListenToOnboarding();
  void ListenToMatches();
  void ListenToScreens();
  void ListenToBoxes();
  void ListenToShop();
  void ListenToProgress();

  void OnTutorialBegin();
  void OnGameTutorialResult(const std::string& result);
  void OnLogin();
  void OnBeginGame();
  void OnFinishGame(int points, int box, int starsWon, int starsLost, int cashWon);
  void OnBoxBeginUnblock(int division, int level, int box, int seconds);
  void OnBoxOpened(const std::string& whereFrom, int division, int level, int box, int coinsWon,
                   int cashWon, int playerCardsWon, int skillCardsWon, int experienceWon);

  static Routine TimeCountRoutine();
};

}  // namespace kv

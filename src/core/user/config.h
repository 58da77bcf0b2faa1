// The process-wide configuration: built-in defaults until the server's values arrive, and the
// player's two sound switches.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/ordered_map.h"
#include "protocol/match_timing.h"

namespace kv {

class Json;

class Config {
public:
  // Points by id, in the order in which the server listed them.
  using PointTable = OrderedMap<int, int>;

  // Applies the server's "KVQConfig" object. A key that is missing takes its fallback, which need
  // not be the built-in default. Throws at a missing required key or a repeated id.
  static void Init(const Json& data);
  static void InitCustomConfig(const Json& data);

  static void LoadPlayerPrefs();
  static bool IsSoundEnabled() { return soundEnabled; }
  static bool IsEffectsEnabled() { return effectsEnabled; }
  static void SetSoundState(bool enabled);
  static void SetEffectsState(bool enabled);

  // The code of a language given by its English name; "en" for any that is not offered at first.
  static std::string GetLanguageISO(std::string_view languageName);

  static int GetNextLevelExp();
  static int GetPreviousLevelExp();

  // Matches. Times are in seconds.
  static inline int keeperBaseHealth = 0;
  static inline int keeperIncrementHealth = 0;
  static inline int turnTime = 40;
  static inline int maxTurns = protocol::kDefaultMaxTurns;  // Of each side in each half.
  static inline bool gameHasSecondHalf = false;
  static inline bool tutorialHasSecondHalf = false;
  static inline bool tutorialFinishOnGoal = false;
  static inline bool botMulligan = true;

  // Online play.
  static inline bool isOfflineMode = false;
  static inline int matchMakingMaxTime = 20;
  static inline int firstTryStarRange = 50;
  static inline int secondTryStarRange = 100;
  static inline bool useBotIfDisconnectedDuringMatch = true;
  static inline int winByDisconnectMinGoals = 1;
  static inline int maxBackgroundSecondsWithBot = 50;
  static inline int timesReconnectAttempted = 0;

  // Clubs.
  static inline bool clubActive = false;
  static inline bool clubBoxEnabled = false;
  static inline int createClubPrice = 0;
  static inline int minDivisionClubs = 7;
  static inline float chatRefreshRateSeconds = 5;
  static inline bool shareReplayButtonActive = false;
  static inline bool friendlyMatchButtonActive = false;
  static inline int maxFriendlyMatchWaitTime = 300;

  // Home and progression.
  static inline std::string language;
  static inline bool sendNewTextsToBackend = false;
  static inline bool newsButtonActive = false;
  static inline int secondsPerCoinBoxTimeout = 600;
  static inline PointTable levelPoints;  // The k-th entry is what it takes to leave level k.
  static inline PointTable starPoints;

  static inline bool soundEnabled = false;  // Music and ambience.
  static inline bool effectsEnabled = false;

  // Kept for the record; no rule depends on these.
  static inline std::string serverVersion;
  static inline int maxGoals = 0;
  static inline int matchMakingDivision = 0;
  static inline int maxIdleTime = 15;
  static inline int interstitialRatio = 2;
  static inline int doubleCoinsRatio = 1;
  static inline bool useMatchMakingLevelFilter = false;
  static inline bool useMatchMakingDivisionFilter = false;
  static inline bool freeCoinsHomeButton = false;
  static inline bool freeCoinsShop = false;
  static inline int missRatioBot = 0;
  static inline int percTipsApear = 0;
  static inline bool configCargada = false;

private:
  static void ReadMatchKeys(const Json& data);
  static void ReadSwitches(const Json& data);
  static void ReadClubAndAdKeys(const Json& data);
};

}  // namespace kv

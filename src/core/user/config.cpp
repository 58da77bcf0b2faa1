/*
 * Turns the server's configuration object into the static settings that the rest of the game
 * reads, and keeps the sound choices in the preferences. Init calls the group readers, fills the
 * two point tables, passes the division data on through an area link and then loads the player's
 * own choices. It raises configCargada last, when all of these have been set. The level methods at
 * the end combine a point table with the user's level.
 */
#include "core/user/config.h"

#include <map>

#include "core/areas/area_links.h"
#include "core/user/user.h"
#include "platform/data/json.h"
#include "platform/data/preferences.h"
#include "platform/data/text.h"
#include "platform/scene/camera.h"

namespace kv {
namespace {

constexpr std::string_view kSoundKey = "sound";
constexpr std::string_view kEffectsKey = "effects";
constexpr std::string_view kEverLoadedKey = "everLoaded";

// Zero and negative values count as not configured, so the server cannot set 0 through this: a
// club price of 0 becomes 1000.
int PositiveOr(const Json& value, int fallback) {
  return value.Int() > 0 ? value.Int() : fallback;
}

bool IsPositive(const Json& value) {
  return value.Int() > 0;
}

// Stricter than IsPositive: a value of 2 turns on a switch read by that one, but leaves one read
// by this off.
bool IsOne(const Json& value) {
  return value.Int() == 1;
}

void ReadPointTable(Config::PointTable& table, const Json& entries, std::string_view pointsKey) {
  // Emptied first, so that a second Init replaces the entries and does not add to them.
  table.Clear();
  for (const Json& entry : entries) table.Add(entry["id"].Int(), entry[pointsKey].Int());
}

}  // namespace

void Config::Init(const Json& data) {
  Screen::keepAwake = true;
  ReadMatchKeys(data);
  ReadSwitches(data);
  ReadClubAndAdKeys(data);
  // These two are fixed here and do not come from the reply.
  missRatioBot = 20;
  percTipsApear = 50;
  ReadPointTable(levelPoints, data["config_levelPoints"], "points");
  ReadPointTable(starPoints, data["config_starPoints"], "max_points");
  // These settings sit in an object of their own inside the configuration.
  InitCustomConfig(data["config_dynamic"]);
  AreaLinks::Call(AreaLinks::readDivisions, data["config_boxesDivision"]);
  LoadPlayerPrefs();
  configCargada = true;
}

void Config::ReadMatchKeys(const Json& data) {
  maxGoals = data["config_max_goals"].Int();
  // The two health values have no fallback here, unlike the settings read through PositiveOr.
  keeperBaseHealth = data["config_goalkeeper_basepoints"].RequiredInt();
  keeperIncrementHealth = data["config_goalkeeper_increment"].RequiredInt();
  // One text fills both fields. Translater compares language with "ar" to choose the reading
  // direction, so texts looked up before this line use the earlier language.
  language = serverVersion = data["config_idioma_por_defecto"].Text();
  SetCasingLanguage(language);
  matchMakingMaxTime = PositiveOr(data["config_matchmaking_time"], 20);
  turnTime = PositiveOr(data["config_turntime"], 40);
  maxTurns = PositiveOr(data["config_max_turns"], protocol::kDefaultMaxTurns);
  // Not passed through PositiveOr, so no test for a positive value is made here.
  winByDisconnectMinGoals = data["config_win_by_disconnect_min_goals"].Int(3);
  useBotIfDisconnectedDuringMatch = IsPositive(data["config_use_bot_if_disconnected_during_match"]);
  maxFriendlyMatchWaitTime = data["config_max_friendly_match_wait_time"].Int(300);
}

void Config::ReadSwitches(const Json& data) {
  isOfflineMode = IsPositive(data["config_offline_mode_active"]);
  shareReplayButtonActive = IsPositive(data["config_club_replay_active"]);
  friendlyMatchButtonActive = IsPositive(data["config_club_friendly_match_active"]);
  newsButtonActive = IsPositive(data["config_news_active"]);
  useMatchMakingLevelFilter = IsPositive(data["config_matchmaking_level_filter"]);
  useMatchMakingDivisionFilter = IsPositive(data["config_matchmaking_division_filter"]);
  tutorialHasSecondHalf = IsOne(data["config_tutorial_second_half"]);
  gameHasSecondHalf = IsOne(data["config_game_second_half"]);
  botMulligan = IsOne(data["config_bot_mulligan"]);
  tutorialFinishOnGoal = IsOne(data["config_tutorial_finish_on_goal"]);
  sendNewTextsToBackend = IsOne(data["config_send_new_texts"]);
}

void Config::ReadClubAndAdKeys(const Json& data) {
  createClubPrice = PositiveOr(data["config_club_cost_create"], 1000);
  minDivisionClubs = PositiveOr(data["config_min_division_clubs"], 9);
  clubBoxEnabled = IsOne(data["config_club_box"]);
  freeCoinsHomeButton = IsOne(data["config_free_coins_home"]);
  freeCoinsShop = IsOne(data["config_free_coins_shop"]);
  clubActive = IsOne(data["config_club_active"]);
  // PositiveOr keeps the interval above 0: a configured 0 gives 5 seconds.
  chatRefreshRateSeconds =
      static_cast<float>(PositiveOr(data["config_club_chat_refresh_seconds"], 5));
  matchMakingDivision = data["config_match_making_division"].RequiredInt();
  interstitialRatio = data["config_interstitial_ratio"].Int();
  doubleCoinsRatio = data["config_videos_prob"].Int();
}

void Config::InitCustomConfig(const Json& data) {
  firstTryStarRange = PositiveOr(data["config_matchmaking_first_try_range"], 50);
  secondTryStarRange = PositiveOr(data["config_matchmaking_second_try_range"], 100);
  maxIdleTime = PositiveOr(data["config_max_idle_time"], 15);
}

void Config::LoadPlayerPrefs() {
  soundEnabled = Preferences::GetInt(kSoundKey) == 1;
  effectsEnabled = Preferences::GetInt(kEffectsKey) == 1;
  // Until the marker is stored, the two values just read are overruled: sound and effects are
  // switched on and saved. Later starts return here and keep the player's choice, even when that
  // is off. The marker is written last, so a first run cut short before it sets the defaults
  // again.
  if (Preferences::GetInt(kEverLoadedKey) == 1) return;
  SetSoundState(true);
  SetEffectsState(true);
  Preferences::SetInt(kEverLoadedKey, 1);
}

void Config::SetSoundState(bool enabled) {
  // Field and preference change together, so the choice holds at once and is read back by
  // LoadPlayerPrefs at the next start.
  soundEnabled = enabled;
  Preferences::SetInt(kSoundKey, enabled ? 1 : 0);
}

void Config::SetEffectsState(bool enabled) {
  effectsEnabled = enabled;
  Preferences::SetInt(kEffectsKey, enabled ? 1 : 0);
}

std::string Config::GetLanguageISO(std::string_view languageName) {
  static const std::map<std::string_view, std::string> kCodes = {{"Spanish", "es"},
                                                                 {"Portuguese", "pt"},
                                                                 {"German", "de"},
                                                                 {"Turkish", "tr"},
                                                                 {"Italian", "it"}};
  const auto found = kCodes.find(languageName);
  // Names must match exactly, in English and with a capital: "German" gives "de", while any name
  // not listed, such as "French", gives "en".
  return found == kCodes.end() ? "en" : found->second;
}

int Config::GetNextLevelExp() {
  // Level 5 looks up 4 here and 3 in GetPreviousLevelExp.
  return levelPoints.At(User::userLevel - 1);
}

int Config::GetPreviousLevelExp() {
  // At level 1 this asks for -1, below the first level, and therefore passes 0 as the value to
  // fall back on.
  return levelPoints.ValueOr(User::userLevel - 2, 0);
}

}  // namespace kv

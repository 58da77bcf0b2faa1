/*
 * Turns delays in seconds into local notifications and keeps a record of those still ahead in the
 * preferences. Game events, the start and a pause lead to Remind, which looks up the text, notes
 * it with its fire time and hands it to Notificacion for the device's scheduler. A change of
 * language reads the record back, withdraws each notice by the title, text and time noted for it,
 * and sends it through Remind again. The remote token takes a separate path, to Services and User.
 */
#include "integrations/notifications/push_notifications_manager.h"

#include <algorithm>
#include <cstdlib>

#include "core/analytics/analytic_boxes_event_manager.h"
#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/events/shop_event_manager.h"
#include "core/services/services.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/user.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/data/json.h"
#include "platform/data/preferences.h"
#include "platform/outside/notification_scheduler.h"
#include "platform/scene/object.h"

namespace kv {
namespace {

constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kForgotToUnlockSeconds = 180;
constexpr float kTokenDelaySeconds = 5;
// InitPushes registers the channel under this id and Notificacion sends to it, so both have to use
// the same one.
constexpr char kChannelId[] = "channel_id";
constexpr int kDefaultImportance = 3;
constexpr std::string_view kBoxReadyText = "You have a box ready to open!";
constexpr std::string_view kPushIdKeys[] = {
    "push_id_forgotToUnlock", "push_id_boxUnlocked",  "push_id_goalBox",
    "push_id_freeBox",        "push_id_shopChanged",  "push_id_retention24h",
    "push_id_retention48h",   "push_id_retention14d", "push_id_retention28d",
    "push_id_season7d",       "push_id_season3d",     "push_id_season1d",
    "push_id_season_start"};

constexpr char kTitle[] = "Kickvale";

// Holds a JSON array. Under another name, the reminders of earlier runs could no longer be found
// and rewritten.
constexpr std::string_view kRemindersKey = "push_reminders_ahead";
// The device takes a repeat within this long for the one it has, and so does the list kept here.
constexpr std::int64_t kSameMomentSeconds = 10;

}  // namespace

// What is due already needs no reminder.
void PushNotificationsManager::Remind(std::int64_t seconds, std::string_view key,
                                      std::string_view fallback) {
  if (seconds <= 0) return;
  if (!I18NDictionary::HasTexts()) wroteBeforeTexts_ = true;
  // An absolute time still holds after a restart, and the delay left can be worked out from it
  // later.
  const std::int64_t fireTime = Time::Utc() + seconds;
  std::string text = I18NDictionary::Get("pushes", key, fallback);
  std::vector<Reminder> reminders = LoadReminders();
  const auto repeated = std::ranges::find_if(reminders, [&](const Reminder& reminder) {
    return reminder.key == key && std::abs(reminder.fireTime - fireTime) <= kSameMomentSeconds;
  });
  // With an entry at 1000, the same key at 1008 is a repeat and at 1011 a new entry. A repeat with
  // the same text leaves the list as it is, with the time of the first.
  if (repeated == reminders.end()) {
    reminders.push_back({std::string(key), std::string(fallback), text, fireTime});
    SaveReminders(reminders);
  } else if (repeated->text != text) {
    // The same reminder in another language, as a start writes it before the texts arrive: the
    // device keeps one of the two.
    NotificationScheduler::Get().Cancel({kTitle, repeated->text, repeated->fireTime});
    // The cancellation above needs the old text and time, so the entry changes only after it.
    repeated->text = text;
    repeated->fireTime = fireTime;
    SaveReminders(reminders);
  }
  Notificacion(seconds, kTitle, std::move(text));
}

void PushNotificationsManager::OnLanguageChanged() {
  WriteAgainInTheLanguageNowOn();
}

// Only what this game wrote is withdrawn: whatever else the device holds stays as it is.
void PushNotificationsManager::WriteAgainInTheLanguageNowOn() {
  // Cleared before the loop, since Remind sets it again if the texts are still missing.
  wroteBeforeTexts_ = false;
  const std::vector<Reminder> reminders = LoadReminders();
  // Emptied so that Remind adds each reminder afresh; left in place, an entry would count as a
  // repeat of itself.
  SaveReminders({});
  const std::int64_t now = Time::Utc();
  for (const Reminder& reminder : reminders) {
    NotificationScheduler::Get().Cancel({kTitle, reminder.text, reminder.fireTime});
    // Remind adds the current time again: 5000 less a now of 4000 gives 1000, which lands on 5000
    // once more.
    Remind(reminder.fireTime - now, reminder.key, reminder.fallback);
  }
}

// Those that fell due are left out, whether the game was running then or not.
std::vector<PushNotificationsManager::Reminder> PushNotificationsManager::LoadReminders() {
  std::vector<Reminder> reminders;
  const std::int64_t now = Time::Utc();
  for (const Json& entry : Json::Parse(Preferences::GetString(kRemindersKey))) {
    Reminder reminder{entry["key"].Text(), entry["fallback"].Text(), entry["text"].Text(),
                      entry["time"].Int64()};
    // An entry without a key could not be translated again. Past ones vanish from the preferences
    // with the next save, which writes the whole list.
    if (!reminder.key.empty() && reminder.fireTime > now) reminders.push_back(std::move(reminder));
  }
  return reminders;
}

void PushNotificationsManager::SaveReminders(const std::vector<Reminder>& reminders) {
  std::vector<Json> entries;
  entries.reserve(reminders.size());
  for (const auto& [key, fallback, text, fireTime] : reminders) {
    entries.push_back(Json::Object({{"key", key},
                                    {"fallback", fallback},
                                    {"text", text},
                                    {"time", std::to_string(fireTime)}}));
  }
  Preferences::SetString(kRemindersKey, Json::Array(std::move(entries)).Dump());
}

void PushNotificationsManager::OnCreate() {
  GetObject().KeepAcrossScenes();
  LoadLocalPushesId();
  StartRoutine(IniciarPushes());
  LocalPushesSchedeule();
}

void PushNotificationsManager::OnEnable() {
  using Self = PushNotificationsManager;
  // The box and shop events carry seconds still to go, which the handlers pass on to Remind; zero
  // or less schedules nothing.
  Listen(AnalyticBoxesEventManager::BoxMatchDidBuild, &Self::OnMatchBoxBuilt);
  Listen(AnalyticBoxesEventManager::BoxFreeDidBuild, &Self::OnFreeBoxBuilt);
  Listen(AnalyticBoxesEventManager::BoxGoalDidBuild, &Self::OnGoalBoxBuilt);
  Listen(ShopEventManager::ShopDataSet, &Self::OnShopDataSet);
  Listen(EventManager::LanguageChanged, &Self::OnLanguageChanged);
}

void PushNotificationsManager::OnPause(bool paused) {
  // A quit soon after the pause asks again; within ten seconds Remind counts that as the same
  // reminder and keeps one entry.
  if (paused) RemindOfLockedBox();
}

void PushNotificationsManager::LoadLocalPushesId() {
  for (const std::string_view key : kPushIdKeys) pushIds_[key] = Preferences::GetString(key);
}

void PushNotificationsManager::SaveLocalPushesId() const {
  for (const auto& [key, id] : pushIds_) Preferences::SetString(key, id);
}

// The texts arrive with the ticket, so the reminders of the start, written before, are in the
// fallback language until they are written again.
Routine PushNotificationsManager::IniciarPushes() {
  while (Services::userTicket.empty()) co_await Seconds(1);
  InitPushes();
  // A language change during the wait may have rewritten them already and cleared the flag.
  // Without texts, writing again would only repeat the fallback.
  if (wroteBeforeTexts_ && I18NDictionary::HasTexts()) WriteAgainInTheLanguageNowOn();
}

void PushNotificationsManager::InitPushes() {
  NotificationScheduler::Get().RegisterChannel(
      {kChannelId, "Default Channel", kDefaultImportance, "Generic notifications"});
}

void PushNotificationsManager::Notificacion(std::int64_t segundos, std::string titulo,
                                            std::string texto) {
  // Nothing is recorded here: a notice sent by calling this directly is not rewritten when the
  // language changes.
  NotificationScheduler::Get().Send({std::move(titulo), std::move(texto), Time::Utc() + segundos},
                                    kChannelId);
}

void PushNotificationsManager::LocalPushesSchedeule() {
  Push14d();
  Push28d();
}

void PushNotificationsManager::Push24h() {
  Remind(kDay, "retention_24h", "You've got boxes to open! Go and find out what they hold.");
}

void PushNotificationsManager::Push48h() {
  Remind(2 * kDay, "retention_48h",
         "Hey! Where have you been? Your players miss you and you've got boxes to open.");
}

void PushNotificationsManager::Push14d() {
  Remind(14 * kDay, "retention14d",
         "Hey! Where have you been? Come back and receive 100 coins to get up and running again.");
}

void PushNotificationsManager::Push28d() {
  Remind(28 * kDay, "retention28d",
         "Hey! Where have you been? Come back and receive 200 coins to get up and running again.");
}

void PushNotificationsManager::OnMatchBoxBuilt(int seconds) {
  Remind(seconds, "box_ready", kBoxReadyText);
}

void PushNotificationsManager::OnFreeBoxBuilt(int time) {
  Remind(time, "free_box_ready", kBoxReadyText);
}

void PushNotificationsManager::OnGoalBoxBuilt(int time) {
  Remind(time, "goal_box", "Your goal box is ready for you to start scoring goals!");
}

void PushNotificationsManager::OnShopDataSet(int time) {
  Remind(time, "shop_changed", "New cards in the shop!");
}

void PushNotificationsManager::RemindOfLockedBox() {
  if (AreaLinks::Call(AreaLinks::boxWaitsForUnlock)) NoBoxUnlockingPush();
}

void PushNotificationsManager::NoBoxUnlockingPush() {
  Remind(kForgotToUnlockSeconds, "forgot_to_unlock",
         "Whoops, it seems like you forgot to unlock a box.");
}

// Relies on Remind to drop the warnings whose moment has passed. With 5 days left (432000 s), the
// 7-day warning comes to -172800 and is skipped, the 3-day one fires in 2 days, the 1-day one in 4
// and the announcement in 5.
void PushNotificationsManager::PushDaysEndSeason(int secondsLeft) {
  Remind(secondsLeft - 7 * kDay, "season_7_days",
         "Season will end in 7 days. Play and improve your reward!.");
  Remind(secondsLeft - 3 * kDay, "season_3_days", "Season will end in 3 days. Time to step up!.");
  Remind(secondsLeft - kDay, "season_1_day",
         "Just 24h left until the end of the season. Go get them!");
  Remind(secondsLeft, "season_start", "NEW SEASON! NEW REWARDS! Start playing now!");
}

void PushNotificationsManager::DidFinishRegisterForRemoteNotificationEvent(
    const std::string& deviceToken, std::string_view error) {
  LogInfo("Error push register: {}", error);
  // The token alone decides: the line above is logged on success too, and an empty token ends the
  // matter whatever the error says.
  if (deviceToken.empty()) return;
  LogInfo("Registering push routine");
  StartRoutine(RegisterTokenService(deviceToken));
  User::deviceToken = deviceToken;
}

// The token comes by value because the caller's string may be gone when the wait ends.
Routine PushNotificationsManager::RegisterTokenService(std::string token) {
  co_await Seconds(kTokenDelaySeconds);
  LogInfo("Registering push routine ------- DONE");
  Services::instance->StoreDeviceToken(token);
}

}  // namespace kv

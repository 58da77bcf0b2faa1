// Schedules the reminders that bring the user back: boxes, the shop, the season, a long absence.
// None is cancelled, but a change of language writes those still ahead again in the new one, also
// those that an earlier run of the game scheduled.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace kv {

class PushNotificationsManager : public Component {
public:
  void OnCreate() override;
  void OnEnable() override;
  void OnPause(bool paused) override;
  void OnQuit() override { RemindOfLockedBox(); }

  static void Notificacion(std::int64_t segundos, std::string titulo, std::string texto);
  // A translated reminder, which is kept so that it can be written again in another language.
  static void Remind(std::int64_t seconds, std::string_view key, std::string_view fallback);

  static void Push24h();
  static void Push48h();
  static void Push14d();
  static void Push28d();
  static void LocalPushesSchedeule();
  static void NoBoxUnlockingPush();
  // Warns 7 days, 3 days and 1 day before the season ends, and announces the next one.
  void PushDaysEndSeason(int secondsLeft);

  // For a device that can be reached by remote notifications.
  void DidFinishRegisterForRemoteNotificationEvent(const std::string& deviceToken,
                                                   std::string_view error);

  // The scheduler's id of each kind of reminder, kept for a scheduler that can cancel by id.
  void LoadLocalPushesId();
  void SaveLocalPushesId() const;
  void ClearPushAndReplace(std::string_view /*idHolder*/) const { SaveLocalPushesId(); }

private:
  static Routine IniciarPushes();
  static void InitPushes();
  static Routine RegisterTokenService(std::string token);
  static void RemindOfLockedBox();

  void OnMatchBoxBuilt(int seconds);
  void OnFreeBoxBuilt(int time);
  void OnGoalBoxBuilt(int time);
  void OnShopDataSet(int time);
  void OnLanguageChanged();
  static void WriteAgainInTheLanguageNowOn();

  // What a reminder says is kept by its text's key, so that it can be written in any language.
  struct Reminder {
    std::string key, fallback;
    std::string text;           // As it was written.
    std::int64_t fireTime = 0;  // Unix seconds.
  };
  // Those still ahead, kept in the preferences beside the device's own schedule.
  static std::vector<Reminder> LoadReminders();
  static void SaveReminders(const std::vector<Reminder>& reminders);
  static inline bool wroteBeforeTexts_ = false;

  std::map<std::string_view, std::string> pushIds_;  // By the key of their preference.
};

}  // namespace kv

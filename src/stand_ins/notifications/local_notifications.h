// The stand-in for the device's notifications: a schedule in the preferences, shown as toasts. One
// that falls due while the game is closed is never shown.
#pragma once

#include <optional>
#include <vector>

#include "platform/outside/notification_scheduler.h"

namespace kv {

class LocalNotifications : public NotificationScheduler {
public:
  // Toasts show from now on.
  void RegisterChannel(const NotificationChannel& channel) override;
  // Ignores one that is scheduled already, give or take a few seconds.
  void Send(const Notification& notification, std::string_view channelId) override;
  void Cancel(const Notification& notification) override;

  // The earliest first.
  const std::vector<Notification>& Schedule() const { return schedule_; }
  const std::optional<NotificationChannel>& Channel() const { return channel_; }

  // Removes the earliest one if its time has come.
  std::optional<Notification> TakeDue();

private:
  static std::vector<Notification> Load();
  void Save() const;

  std::vector<Notification> schedule_ = Load();
  std::optional<NotificationChannel> channel_;
};

}  // namespace kv

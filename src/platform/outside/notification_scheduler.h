// The device's service that shows a reminder at a later time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/outside/outside_service.h"

namespace kv {

struct NotificationChannel {
  std::string id;
  std::string name;
  int importance = 0;
  std::string description;
};

struct Notification {
  std::string title;
  std::string text;
  std::int64_t fireTime = 0;  // Unix seconds.

  bool operator==(const Notification&) const = default;
};

class NotificationScheduler : public OutsideService<NotificationScheduler> {
public:
  virtual void RegisterChannel(const NotificationChannel& /*channel*/) {}
  // The channel need not be registered yet.
  virtual void Send(const Notification& /*notification*/, std::string_view /*channelId*/) {}
  // Withdraws one that was sent with these very title, text and time, if it has not shown yet.
  virtual void Cancel(const Notification& /*notification*/) {}
};

}  // namespace kv

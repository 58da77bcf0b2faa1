/*
 * Keeps the schedule in memory, sorted by fireTime, and writes the whole of it to the preferences
 * after each change, so that it outlasts the game. Send adds to it, and the toast that
 * RegisterChannel makes polls TakeDue, which looks at the front alone and so relies on the order.
 */
#include "stand_ins/notifications/local_notifications.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/time.h"
#include "platform/data/json.h"
#include "platform/data/preferences.h"
#include "platform/scene/scenes.h"
#include "stand_ins/notifications/notification_toast.h"

namespace kv {
namespace {

constexpr std::string_view kScheduleKey = "stand_in_notifications";

// Each reply counts the same deadline anew, in whole seconds and after its own delay.
constexpr std::int64_t kSameMomentSeconds = 10;

// With equal texts, times of 1000 and 1010 count as the same moment, 1000 and 1011 do not.
bool AreAlike(const Notification& a, const Notification& b) {
  return a.title == b.title && a.text == b.text &&
         std::abs(a.fireTime - b.fireTime) <= kSameMomentSeconds;
}

bool IsDue(const Notification& notification) {
  return notification.fireTime <= Time::Utc();
}

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  channel_ = channel;
  // With a toast already there, entries that are due are left for it, and no second toast is made.
  if (Find<NotificationToast>()) return;
  // Drops what fell due before there was a toast to show it.
  if (std::erase_if(schedule_, IsDue) > 0) Save();
  Object& toast = Instantiate(LoadTemplate(NotificationToast::kTemplate));
  toast.KeepAcrossScenes();
}

void LocalNotifications::Send(const Notification& notification, std::string_view /*channelId*/) {
  const auto isRepeat = [&](const Notification& other) { return AreAlike(other, notification); };
  if (std::ranges::any_of(schedule_, isRepeat)) return;
  // upper_bound puts it behind entries of the same time, so these show in the order they were
  // sent.
  schedule_.insert(
      std::ranges::upper_bound(schedule_, notification.fireTime, {}, &Notification::fireTime),
      notification);
  Save();
}

void LocalNotifications::Cancel(const Notification& notification) {
  // Goes by ==, without the leeway that Send gives.
  if (std::erase(schedule_, notification) > 0) Save();
}

std::optional<Notification> LocalNotifications::TakeDue() {
  if (schedule_.empty() || !IsDue(schedule_.front())) return std::nullopt;
  Notification due = std::move(schedule_.front());
  schedule_.erase(schedule_.begin());
  Save();
  return due;
}

// Does not sort: it relies on Save having written the entries in order.
std::vector<Notification> LocalNotifications::Load() {
  std::vector<Notification> schedule;
  for (const Json& entry : Json::Parse(Preferences::GetString(kScheduleKey))) {
    schedule.push_back({entry["title"].Text(), entry["text"].Text(), entry["time"].Int64()});
  }
  return schedule;
}

void LocalNotifications::Save() const {
  std::vector<Json> entries;
  entries.reserve(schedule_.size());
  for (const auto& [title, text, fireTime] : schedule_) {
    entries.push_back(
        Json::Object({{"title", title}, {"text", text}, {"time", std::to_string(fireTime)}}));
  }
  Preferences::SetString(kScheduleKey, Json::Array(std::move(entries)).Dump());
}

}  // namespace kv

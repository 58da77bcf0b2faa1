/*
 * Polls the schedule once a second and shows one card at a time: of two due together, the second
 * appears about 5.5 seconds after the first, 4.5 on show and 1 waiting.
 */
#include "stand_ins/notifications/notification_toast.h"

#include "platform/scene/object.h"
#include "platform/ui/label.h"
#include "stand_ins/notifications/local_notifications.h"
#include "stand_ins/stand_ins.h"

namespace kv {

Routine NotificationToast::ShowDue() {
  while (true) {
    co_await Seconds(1);
    const auto due = StandIns::notifications->TakeDue();
    if (!due) continue;
    title->text = due->title;
    text->text = due->text;
    card->SetActive(true);
    co_await Seconds(kSeconds);
    card->SetActive(false);
  }
}

}  // namespace kv

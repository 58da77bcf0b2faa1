// The card that drops in from the top of the screen with a notification.
#include "stand_ins/notifications/notification_toast.h"

#include "scenes/integrations/stand_in_dialogs.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

// The toast component goes on `root`, while the card that slides lies on a canvas beneath it, so
// the component can stay active while the card is hidden.
void BuildNotificationToast(Object& root) {
  constexpr float kHeight = 92;
  constexpr float kSlideSeconds = 0.35f;
  constexpr float kEnd = NotificationToast::kSeconds;

  auto& toast = root.Add<NotificationToast>();
  Object& canvas = AddCanvas(root, "Canvas", order::kOutsideService + 1);
  Object& card = AddPanel(canvas, "Toast", Top(0, 10, 560, kHeight), Surface::Paper);
  AddIcon(card, "Icon", Left(14, 0, 64, 64), "Kit/AppIcon");
  toast.title =
      AddText(card, "Title", TopLeft(92, 10, 440, 24), kLabel.Plain().Left().Tinted(kBlue));
  toast.text = AddText(card, "Text", Stretch(92, 34, 16, 10), kBody.Sized(19).Left().Tinted(kInk));

  const float shown = card.anchoredPosition.y;
  // Measured from wherever the placement put the card, so a change to its `Top` place moves both
  // ends of the slide together.
  const float hidden = shown + kHeight + 2 * kMargin;
  // In over the first 0.35 s, still in the middle, out over the last 0.35 s. The keys stay in
  // order as long as `kSeconds` is more than 0.7.
  Animate(card, Clip(kEnd).Y(card, {{0, hidden},
                                    {kSlideSeconds, shown, Ease::OutBack},
                                    {kEnd - kSlideSeconds, shown},
                                    {kEnd, hidden, Ease::In}}));
  toast.card = Hidden(card);
}

}  // namespace kv

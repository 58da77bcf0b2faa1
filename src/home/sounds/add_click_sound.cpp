#include "home/sounds/add_click_sound.h"

#include "core/events/home_event_manager.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"

namespace kv {

void AddClickSound::OnStart() {
  b = GetObject().Get<Button>();
  if (!b) {
    LogWarning("Trying to add button sound to an object that does not have a Button component");
    return;
  }
  // Not Bind: an earlier handler of the same click may have destroyed the button's pop-up, and that
  // click is to be heard too. The button and this component are freed together.
  b->AddClick([this] {
    if (!silenced_) Action();
  });
}

void AddClickSound::Action() {
  if (audioToPlay.empty()) {
    HomeEventManager::ButtonTapEvent();
  } else {
    HomeEventManager::CustomSoundEvent(audioToPlay);
  }
}

}  // namespace kv

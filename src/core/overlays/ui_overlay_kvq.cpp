#include "core/overlays/ui_overlay_kvq.h"

#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace kv {

void UIOverlayKVQ::SetTitle(std::string tit) {
  title->text = std::move(tit);
}

void UIOverlayKVQ::SetMessage(std::string msg) {
  message->text = std::move(msg);
}

void UIOverlayKVQ::Close() {
  // Taken first, so that a callback that closes its own overlay does not run twice.
  if (const Action callback = std::exchange(CallBackFunction, {})) callback();
  GetObject().Destroy();
}

void UIOverlayKVQ::Cancel() {
  GetObject().Destroy();
}

}  // namespace kv

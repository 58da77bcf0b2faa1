// A modal question that also knows its cancel button.
#pragma once

#include "core/overlays/ui_overlay_kvq.h"

namespace kv {

class UIOverlayWithCancel : public UIOverlayKVQ {
public:
  Handle<Button> btnCancel;

  void cancelAction() { Cancel(); }
};

}  // namespace kv

// The templates of the modal overlays.
#pragma once

#include "core/overlays/ui_overlay_kvq.h"
#include "scenes/kit/panels.h"

namespace kv {

void RegisterOverlays();

// The overlay canvas outlives scenes; this makes an overlay go when its scene does.
void LeaveWithScene(Object& overlay);

// Makes the object of `overlay` a pop-up in which the coach speaks, and wires its title, message
// and accept button. The button has no handler yet.
kit::PopupParts MakeSpeakerPopup(UIOverlayKVQ& overlay, Vec2 size, const kit::Words& title = {});

// Makes the object a hint. It has no veil and no button, so that the player can do what it says.
void MakeHint(Object& object, const kit::Place& place);

}  // namespace kv

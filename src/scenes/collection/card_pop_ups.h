// The two pop-ups that show one card in full.
#pragma once

#include "platform/ui/button.h"

namespace kv {

class LineupPlayerPopUp;
class PopUpPlayerShop;
struct HomeShell;

struct CardInfoParts {
  PopUpPlayerShop& logic;
  Object& object;      // Hidden at first. It brings its own veil.
  Object& background;  // Deepens that veil; showing it is optional.
  // They lie in one place and both call CloseThis; add your own handler to either.
  Button& closeButton;
  Button& closeButtonChat;
};

// The home scene's one read-only card pop-up, which whoever asks first builds.
CardInfoParts CardInfoPopUp(const HomeShell& shell);

// The pop-up of an owned card, hidden at first.
LineupPlayerPopUp& AddCardDetailsPopUp(Object& layer);

}  // namespace kv

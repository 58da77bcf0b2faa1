// Opens the modal overlays. None of them blocks its caller; the callback runs when the user
// accepts.
#pragma once

#include <string>

#include "core/overlays/ui_overlay_kvq.h"

namespace kv {

inline constexpr char kOverlayFolder[] = "UI/Prefabs/Overlays/";

class UIOverlayManager {
public:
  static void CreateInfoPopupWithAnimatedSpeaker(std::string title, std::string message,
                                                 Action callback = {});
  // This one shows no title.
  static void CreateCombatPopupWithAnimatedSpeaker(std::string title, std::string message,
                                                   Action callback = {});
  static void CreateAcceptCancelOverlay(std::string title, std::string message,
                                        Action callback = {});
  static void CreateDisconnectedOverlay(std::string message, Action callback = {});
  static void CreateErrorOverlay(std::string message, Action callback = {});

  // Hints let presses through, and are closed by the tutorial step that opened them.
  static UIOverlayKVQ& CreateInfoPopupTutorial(std::string message, Action callback = {});
  static UIOverlayKVQ& CreateLineupInfoPopupTutorial(std::string message, Action callback = {});

  static UIOverlayKVQ& CreateKickedFromClub(std::string message, Action callback = {});
  static UIOverlayKVQ& CreateClubJoined(std::string message, Action callback = {});

  static bool IsShowing(const std::string& message);
};

}  // namespace kv

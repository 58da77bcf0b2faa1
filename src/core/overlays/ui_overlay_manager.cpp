/*
 * Builds modal overlays from templates chosen by name. Every Create function goes through Open,
 * which places the copy on a canvas and gives it the message and the callback; those that show a
 * title add it afterwards. From then on the overlay ends itself: its Close runs the callback and
 * its Cancel does not.
 */
#include "core/overlays/ui_overlay_manager.h"

#include <algorithm>

#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

// Prefers the object named CanvasOverlay and falls back to a canvas found by type. One of the two
// must exist, as the result is dereferenced.
Object& OverlayCanvas() {
  const Handle<Object> canvas = FindObject("CanvasOverlay");
  return canvas ? *canvas : Find<Canvas>()->GetObject();
}

// The name is added to kOverlayFolder: InfoPopUp becomes UI/Prefabs/Overlays/InfoPopUp. The
// template must carry a UIOverlayKVQ with a message label. The returned reference is good only
// until the overlay is closed or cancelled.
UIOverlayKVQ& Open(const std::string& name, std::string message, Action callback) {
  Object& object = Instantiate(LoadTemplate(kOverlayFolder + name), OverlayCanvas());
  UIOverlayKVQ& overlay = *object.Get<UIOverlayKVQ>();
  overlay.SetMessage(std::move(message));
  overlay.SetCallBack(std::move(callback));
  return overlay;
}

}  // namespace

void UIOverlayManager::CreateInfoPopupWithAnimatedSpeaker(std::string title, std::string message,
                                                          Action callback) {
  Open("InfoPopUp", std::move(message), std::move(callback)).SetTitle(std::move(title));
}

void UIOverlayManager::CreateCombatPopupWithAnimatedSpeaker(std::string /*title*/,
                                                            std::string message, Action callback) {
  Open("CombatPopUp", std::move(message), std::move(callback));
}

void UIOverlayManager::CreateAcceptCancelOverlay(std::string title, std::string message,
                                                 Action callback) {
  Open("AcceptCancelOverlayParent", std::move(message), std::move(callback))
      .SetTitle(std::move(title));
}

void UIOverlayManager::CreateDisconnectedOverlay(std::string message, Action callback) {
  Open("DisconnectedParent", std::move(message), std::move(callback));
}

void UIOverlayManager::CreateErrorOverlay(std::string message, Action callback) {
  Open("GenericErrorParent", std::move(message), std::move(callback));
}

UIOverlayKVQ& UIOverlayManager::CreateInfoPopupTutorial(std::string message, Action callback) {
  return Open("TutorialInfoPopUp", std::move(message), std::move(callback));
}

UIOverlayKVQ& UIOverlayManager::CreateLineupInfoPopupTutorial(std::string message,
                                                              Action callback) {
  return Open("LineupTutorialInfoPopUp", std::move(message), std::move(callback));
}

UIOverlayKVQ& UIOverlayManager::CreateKickedFromClub(std::string message, Action callback) {
  return Open("KickedFromClubParent", std::move(message), std::move(callback));
}

UIOverlayKVQ& UIOverlayManager::CreateClubJoined(std::string message, Action callback) {
  return Open("ClanJoinedAlert", std::move(message), std::move(callback));
}

bool UIOverlayManager::IsShowing(const std::string& message) {
  // The whole text has to match, so the same message in another language or with another number
  // counts as a different one. Overlays without a message label are passed over.
  return std::ranges::any_of(FindAll<UIOverlayKVQ>(), [&](const auto& overlay) {
    return overlay->message && overlay->message->text == message;
  });
}

}  // namespace kv

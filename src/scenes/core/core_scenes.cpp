/*
 * Registers the core's scene and overlay templates, and equips the object that outlives scene
 * changes with services, collection, picture loading and the fade between scenes. For the fade, a
 * black sheet is handed to SceneLoadingManager, while a blocker on the same sheet makes it swallow
 * presses according to the fade's state.
 */
#include "scenes/core/core_scenes.h"

#include "core/cards/collection_manager.h"
#include "core/pictures/card_image_helper.h"
#include "core/pictures/remote_image_repository.h"
#include "core/screen/camera_resolution_change.h"
#include "core/services/services.h"
#include "core/transitions/fade_sprite.h"
#include "core/transitions/scene_loading_manager.h"
#include "platform/scene/scenes.h"
#include "scenes/core/overlays.h"
#include "scenes/core/register_panel.h"
#include "scenes/kit/kit.h"

namespace kv {
namespace {

constexpr float kBlackOutSpeed = 3;

// Keeps fingers off the screen behind a fade, for as long as any of the fade shows.
class FadeBlocker : public Component {
public:
  explicit FadeBlocker(FadeSprite& fade) : fade_(fade) {}
  // Read after the frame's updates, so presses follow the fade's latest state. It needs the Group
  // that is added to the same object.
  void OnLateUpdate() override { GetObject().Get<Group>()->takesPresses = !fade_->isHidden(); }

private:
  Handle<FadeSprite> fade_;
};

void AddServices(Object& survivors, const std::string& backendAddress) {
  auto& services = survivors.Add<Services>();
  services.entorno = GameEnvironment::RELEASE;
  services.urlRELEASE = backendAddress;
  services.urlVersion = "/v1";
  // After the areas' request components, so that this one is the shared instance at start-up.
  services.SetHookOrder(1);
}

void AddSceneTransition(Object& survivors) {
  Object& canvas = kit::AddCanvas(survivors, "CanvasFade", kit::order::kFade);
  // The alpha of 0 makes the sheet start out transparent.
  Object& black =
      kit::AddSolid(canvas, "Blackness", kit::Stretch(), Color::Hex(0x050A22, 0)).GetObject();
  auto& fade = black.Add<FadeSprite>();
  fade.fadeSpeed = kBlackOutSpeed;
  // Gives the sheet something that catches presses; the Group next to it lets FadeBlocker turn
  // that on and off.
  black.Add<PointerTarget>();
  black.Add<Group>();
  black.Add<FadeBlocker>(fade);
  canvas.Add<SceneLoadingManager>().m_blackness = fade;
}

}  // namespace

void RegisterCoreScenes() {
  Scenes::Register("Register", BuildRegisterScene);
  RegisterOverlays();
}

void AddCoreSurvivors(Object& survivors, const std::string& backendAddress) {
  AddServices(survivors, backendAddress);
  survivors.Add<CameraResolutionChange>();
  survivors.Add<CollectionManager>();
  survivors.Add<CardImageHelper>();
  survivors.Add<RemoteImageRepository>();
  AddSceneTransition(survivors);
  // Belongs to the survivors, so an overlay in it stays through a scene change unless
  // LeaveWithScene was applied to it.
  kit::AddCanvas(survivors, "CanvasOverlay", kit::order::kOverlay);
}

}  // namespace kv

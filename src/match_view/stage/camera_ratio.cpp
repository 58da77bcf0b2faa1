/*
 * Picks one of two camera depths at start and leaves x and y alone.
 */
#include "match_view/stage/camera_ratio.h"

#include "platform/scene/camera.h"
#include "platform/scene/object.h"

namespace kv {

namespace {

constexpr float kNarrowestWideRatio = 1.51f;

}  // namespace

bool CameraRatio::isIpad() {
  // A 4:3 screen gives 1.33 and a 3:2 one 1.5, both narrow, while 16:9 gives 1.78 and is wide.
  return Screen::PixelSize().x / Screen::PixelSize().y < kNarrowestWideRatio;
}

void CameraRatio::OnStart() {
  const Vec3 position = GetObject().Position();
  GetObject().SetPosition({position.x, position.y, isIpad() ? ipadZ : iphoneZ});
}

}  // namespace kv

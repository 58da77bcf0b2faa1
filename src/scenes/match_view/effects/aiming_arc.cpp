#include "scenes/match_view/effects/aiming_arc.h"

#include <cmath>

#include "match/board/board_manager.h"
#include "match_view/effects/cube_pool_manager.h"
#include "match_view/effects/cube_projectyle.h"
#include "scenes/match/match_geometry.h"
#include "scenes/match_view/effects/effect_pieces.h"
#include "scenes/match_view/view_order.h"

namespace kv {

namespace {

// The arc's pieces are turned in space with their backs to where they go. This keeps a flat picture
// facing the camera, and pointing the way that its parent does on the screen.
class PointAlongParent : public Component {
public:
  void OnLateUpdate() override {
    const Object& parent = *GetObject().Parent();
    const Vec2 heading(parent.Rotation() * Vec3(0, 0, -1));
    GetObject().SetRotation(RotationZ(glm::degrees(std::atan2(-heading.x, heading.y))));
  }
};

// The arc runs under the figures, so that it crosses neither the attacker's face nor the numbers
// of a token on its way; while a skill awaits its target it runs over the dark layer instead.
class UnderFigures : public Component {
public:
  explicit UnderFigures(Image& picture) : picture_(picture) {}
  void OnLateUpdate() override {
    picture_->sortingOrder = BoardManager::tokenSkillToSelect ? pitch::kDarkLayerOrder + 1 : kBelow;
  }

private:
  static constexpr int kBelow = -5;  // Figures begin at -4.
  Handle<Image> picture_;
};

Image& AddPointer(Object& parent, std::string_view picture) {
  Object& object = parent.AddChild("Picture");
  object.Add<PointAlongParent>();
  return object.Add<SpriteRenderer>(EffectPicture(picture), view_order::kArc);
}

void BuildSegment(Object& root) {
  Image& chevron = AddPointer(root, "Chevron");
  chevron.SetEnabled(false);
  chevron.GetObject().Add<CubeProjectyle>();
  chevron.GetObject().Add<UnderFigures>(chevron);
}

}  // namespace

void AddAimingArc(Object& scene, BoardManager& board) {
  board.arrowManager = scene.AddChild("AimingArc").Add<CubePoolManager>();
  board.arrowManager->objectPref = {"ArcSegment", BuildSegment};
  board.targetHead = kit::Hidden(scene.AddChild("ArrowHead"));
  AddPointer(*board.targetHead, "ArrowHead").sortingOrder = view_order::kArc + 1;
}

}  // namespace kv

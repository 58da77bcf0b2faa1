#include "scenes/tutorial/pointer_hand.h"

#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kDrawnSize = 132;  // Small enough to leave most of a hand card in view.
constexpr Vec2 kFingertip{0.3f, 0.75f};
// The hand drops by the same distance in both of its modes when its rectangle is this high.
constexpr float kRectSize = TutorialPointerHand::kDrop * TutorialPointerHand::kHeightDivisor;

}  // namespace

TutorialPointerHand& AddPointerHand(Object& parent, int sortingOrder) {
  Object& canvas = AddCanvas(parent, "PointerCanvas", sortingOrder);
  auto& hand = AddBox(canvas, "PointerHand", Sized(0, 0)).Add<TutorialPointerHand>();
  hand.unPressedSprite = RequirePicture("Tutorial/Hand");
  hand.pressedSprite = RequirePicture("Tutorial/HandPressed");

  Image& glove = AddImage(hand, "Glove", Sized(kRectSize, kRectSize).Pivot(kFingertip));
  Object& object = glove.GetObject();
  object.anchoredPosition = {0, TutorialPointerHand::kDrop / kUnitsPerPixel};
  object.SetScale(kDrawnSize / kRectSize);
  Animate(glove, FadeIn(object));
  hand.img = Hidden(glove);
  return hand;
}

}  // namespace kv

// What the large displays of player and magic cards share: the mark for exchange, and the flight
// out of and into the mulligan.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;

class MulliganDisplay : public Component {
public:
  // Wired by the template.
  Handle<Label> manaCost;
  Handle<Image> face, rarityBorder;
  Handle<Object> discardedOverlay, discardedCross;
  float speed = 800;

  bool isDiscarded = false;
  bool interactable = false;

  bool keepMoving = false;
  Vec3 initialPos{0}, finalPosition{0};
  float journeyLength = 0;
  float startTime = 0;

  void OnUpdate() override;

  void SetDiscarded(bool discarded);
  void SetInteractable(bool value) { interactable = value; }
  void OnClicked();
  // Only a marked card leaves.
  void MoveAway();
  void MoveIn();

private:
  void Move(Vec3 from, Vec3 to);
};

}  // namespace kv

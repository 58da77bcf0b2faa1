/*
 * Toggles the mark for exchange on a click and flies the display between its place and a point 500
 * units off along y. MoveAway and MoveIn only set up the flight through Move; OnUpdate carries it
 * out.
 */
#include "match/mulligan/mulligan_display.h"

#include "core/events/game_event_manager.h"
#include "platform/base/time.h"
#include "platform/scene/object.h"

namespace kv {
namespace {

constexpr Vec3 kOffScreen{0, 500, 0};

}  // namespace

void MulliganDisplay::SetDiscarded(bool discarded) {
  isDiscarded = discarded;
  discardedOverlay->SetActive(discarded);
  discardedCross->SetActive(discarded);
}

void MulliganDisplay::OnClicked() {
  if (!interactable) return;
  GameEventManager::MulliganCardSelectedEvent();
  SetDiscarded(!isDiscarded);
}

void MulliganDisplay::MoveAway() {
  const Vec3 here = GetObject().LocalPosition();
  if (isDiscarded) Move(here, here + kOffScreen);
}

void MulliganDisplay::MoveIn() {
  // The display must already sit in its slot, since its present place becomes the destination.
  const Vec3 here = GetObject().LocalPosition();
  Move(here + kOffScreen, here);
}

void MulliganDisplay::Move(Vec3 from, Vec3 to) {
  GetObject().SetLocalPosition(from);
  initialPos = from;
  finalPosition = to;
  startTime = Time::Now();
  journeyLength = glm::distance(from, to);
  keepMoving = true;
}

void MulliganDisplay::OnUpdate() {
  if (!keepMoving) return;
  // At speed 800 over 500 units, 0.25 s gives 0.25 * 800 / 500 = 0.4 of the way, and the flight
  // takes 0.625 s. Both callers pass points 500 apart, so the length is not zero.
  const float fraction = (Time::Now() - startTime) * speed / journeyLength;
  GetObject().SetLocalPosition(Lerp(initialPos, finalPosition, fraction));
}

}  // namespace kv

/*
 * Builds up a clip's tracks and timed calls, and applies the tracks for a given moment. The track
 * builders check their keys and store them in a closure together with a setter; Sample then runs
 * the closures, which take their value from ValueAt and so from Eased. Calls are only kept here,
 * sorted by time, for the clip's player to run. Tracks made from a handle test it at each sample,
 * so a clip may outlive the objects it changes.
 */
#include "platform/animation/clip.h"

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace kv {
namespace {

float OutBounce(float t) {
  // kGravity is kSpan squared, so the first arc reaches 1 at t = 1 / 2.75, and the second starts
  // there from 0.25 + 0.75 = 1. Changing one constant alone would make the curve jump.
  constexpr float kGravity = 7.5625f;
  constexpr float kSpan = 2.75f;
  const auto arc = [t](float middle, float peak) {
    return kGravity * (t - middle / kSpan) * (t - middle / kSpan) + peak;
  };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

template <typename T>
void CheckKeys(const std::vector<Keyframe<T>>& keys) {
  // ValueAt dereferences the first key and searches by time, so it relies on both conditions.
  // Equal times pass: the later key wins from that moment on.
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe<T>::time)) {
    throw std::invalid_argument("A track needs keys, in the order of their times");
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  t = Clamp01(t);
  const float left = 1 - t;
  switch (ease) {
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - left * left;
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::OutBack:
      // Rises past 1 and comes back: t = 0.5 gives 1 - 0.338 + 0.425, about 1.09.
      return 1 - (kOvershoot + 1) * left * left * left + kOvershoot * left * left;
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::Step:
      return t < 1 ? 0 : 1;
    case Ease::Linear:
      break;
  }
  return t;
}

template <typename Target, typename T, typename Set>
Clip& Clip::AddTrack(Handle<Target> target, std::vector<Keyframe<T>> keys, Set set) {
  CheckKeys(keys);
  tracks_.emplace_back([target, keys = std::move(keys), set](float time) {
    if (target) set(*target, ValueAt(keys, time));
  });
  return *this;
}

Clip& Clip::Loop() {
  // A clip of zero length stays unlooped, so no player has to wrap time around a length of 0.
  loops_ = length_ > 0;
  return *this;
}

Clip& Clip::X(Handle<Object> object, Keys keys) {
  return AddTrack(object, std::move(keys), [](Object& o, float x) { o.anchoredPosition.x = x; });
}

Clip& Clip::Y(Handle<Object> object, Keys keys) {
  return AddTrack(object, std::move(keys), [](Object& o, float y) { o.anchoredPosition.y = y; });
}

Clip& Clip::Move(Handle<Object> object, std::vector<Keyframe<Vec2>> keys) {
  return AddTrack(object, std::move(keys), [](Object& o, Vec2 at) { o.anchoredPosition = at; });
}

Clip& Clip::Scale(Handle<Object> object, Keys keys) {
  return AddTrack(object, std::move(keys),
                  [](Object& o, float scale) { o.localScale.x = o.localScale.y = scale; });
}

Clip& Clip::ScaleX(Handle<Object> object, Keys keys) {
  return AddTrack(object, std::move(keys), [](Object& o, float scale) { o.localScale.x = scale; });
}

Clip& Clip::ScaleY(Handle<Object> object, Keys keys) {
  return AddTrack(object, std::move(keys), [](Object& o, float scale) { o.localScale.y = scale; });
}

Clip& Clip::Rotate(Handle<Object> object, Keys keys) {
  return AddTrack(object, std::move(keys),
                  [](Object& o, float degrees) { o.localRotation = RotationZ(degrees); });
}

Clip& Clip::Opacity(Object& object, Keys keys) {
  Handle<Group> group = object.Get<Group>();
  // The track holds the Group and not the object, so the Group has to exist before the track is
  // added.
  if (!group) group = object.Add<Group>();
  return AddTrack(group, std::move(keys), [](Group& g, float opacity) { g.opacity = opacity; });
}

Clip& Clip::Tint(Handle<Graphic> graphic, std::vector<Keyframe<Color>> keys) {
  return AddTrack(graphic, std::move(keys), [](Graphic& g, Color color) { g.color = color; });
}

Clip& Clip::Active(Handle<Object> object, std::vector<Keyframe<bool>> keys) {
  return AddTrack(object, std::move(keys), [](Object& o, bool active) { o.SetActive(active); });
}

Clip& Clip::Drive(std::function<void(float)> set, Keys keys) {
  CheckKeys(keys);
  // No handle guards this track, so `set` itself must cope with a target that is gone.
  tracks_.emplace_back(
      [set = std::move(set), keys = std::move(keys)](float time) { set(ValueAt(keys, time)); });
  return *this;
}

Clip& Clip::Call(float time, Action action) {
  if (time < 0 || time > length_) throw std::invalid_argument("A call lies outside its clip");
  // The upper bound puts a call after those already at the same time, so they keep the order in
  // which they were added.
  calls_.insert(std::ranges::upper_bound(calls_, time, {}, &TimedCall::time),
                {time, std::move(action)});
  return *this;
}

void Clip::Sample(float time) const {
  // Runs in the order of adding, so where two tracks write the same field, as Scale and ScaleX do,
  // the later one wins.
  for (const auto& track : tracks_) track(time);
}

}  // namespace kv

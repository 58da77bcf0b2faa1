// Keyframed changes to objects, and calls at fixed moments, over a fixed length of time.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/handle.h"
#include "platform/base/math.h"

namespace kv {

class Graphic;
class Object;

// How a value arrives at a key.
enum class Ease { Linear, In, Out, InOut, OutBack, OutBounce, Step };

float Eased(Ease ease, float t);

template <typename T>
struct Keyframe {
  float time;
  T value;
  Ease ease = Ease::InOut;
};
using Keys = std::vector<Keyframe<float>>;

// There must be keys, in the order of their times.
template <typename T>
T ValueAt(const std::vector<Keyframe<T>>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
  if (next == keys.begin()) return next->value;
  const Keyframe<T>& last = *std::prev(next);
  if constexpr (!std::is_same_v<T, bool>) {
    if (next != keys.end()) {
      // Not Lerp: some eases overshoot.
      const float t = Eased(next->ease, (time - last.time) / (next->time - last.time));
      return last.value + (next->value - last.value) * t;
    }
  }
  return last.value;
}

//   Clip(0.3f).Scale(panel, {{0, 0.8f}, {0.3f, 1, Ease::OutBack}}).Call(0.3f, Bind(...))
// A track holds its first key before it and its last key after it. One whose object is gone does
// nothing.
class Clip {
public:
  explicit Clip(float length = 0) : length_(length) {}

  Clip& Loop();

  // The anchored position.
  Clip& X(Handle<Object> object, Keys keys);
  Clip& Y(Handle<Object> object, Keys keys);
  Clip& Move(Handle<Object> object, std::vector<Keyframe<Vec2>> keys);
  Clip& Scale(Handle<Object> object, Keys keys);
  Clip& ScaleX(Handle<Object> object, Keys keys);
  Clip& ScaleY(Handle<Object> object, Keys keys);
  // In degrees, anticlockwise.
  Clip& Rotate(Handle<Object> object, Keys keys);
  // Of the object and all below it, through a Group that it gets if it has none.
  Clip& Opacity(Object& object, Keys keys);
  Clip& Tint(Handle<Graphic> graphic, std::vector<Keyframe<Color>> keys);
  // Switches at each key: {{0, false}, {0.5f, true}}.
  Clip& Active(Handle<Object> object, std::vector<Keyframe<bool>> keys);
  // Anything else.
  Clip& Drive(std::function<void(float)> set, Keys keys);

  // A clip event: runs when the clip passes that time, however long the frame was.
  Clip& Call(float time, Action action);

  float Length() const { return length_; }
  bool Loops() const { return loops_; }
  void Sample(float time) const;

  struct TimedCall {
    float time;
    Action action;
  };
  // In the order of their times.
  const std::vector<TimedCall>& Calls() const { return calls_; }

private:
  template <typename Target, typename T, typename Set>
  Clip& AddTrack(Handle<Target> target, std::vector<Keyframe<T>> keys, Set set);

  float length_;
  bool loops_ = false;
  std::vector<std::function<void(float)>> tracks_;
  std::vector<TimedCall> calls_;
};

}  // namespace kv

// The hub of the start-up road.
#pragma once

#include "platform/base/event.h"

namespace kv {

// Each stage of the start reports its own end, and none of them raises the next.
struct LoadingEventManager {
  static inline Event<> RegisterDidFinish;
  static inline Event<> FacebookLoginDidFinish;
  static inline Event<> ImageLoadingDidFinish;
  // Finishing does not mean that there is a user: hasUser tells, so listeners must handle false
  // too.
  static inline Event<bool> GetDataDidFinish;

  static void RegisterDidFinishEvent() { RegisterDidFinish.Raise(); }
  static void FacebookLoginDidFinishEvent() { FacebookLoginDidFinish.Raise(); }
  static void ImageLoadingDidFinishEvent() { ImageLoadingDidFinish.Raise(); }
  static void GetDataDidFinishEvent(bool hasUser) { GetDataDidFinish.Raise(hasUser); }
};

}  // namespace kv

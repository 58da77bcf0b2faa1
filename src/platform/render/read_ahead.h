// Reads built-in pictures from their files on another thread before they are first drawn, so that
// the frame that shows a new screen need not wait for its largest pictures.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/picture.h"

namespace kv {

class ReadAhead {
public:
  // Starts reading these, one after another, and forgets what an earlier call read that nobody
  // has taken. Pictures made at run time, and those already on the list, are passed over.
  static void Start(const std::vector<Sprite>& pictures);

  // The picture's pixels if it is on the list, waiting for them if need be; then it is off the
  // list. None when it was not on the list or could not be read, and then the caller reads it.
  static std::shared_ptr<const Bitmap> Take(const Picture& picture);

  // One picture of the list that `wanted` picks and that has been read, with its pixels, taken off
  // the list as Take does; none when no such one is ready. It never waits.
  static std::optional<std::pair<Sprite, std::shared_ptr<const Bitmap>>> TakeAnyRead(
      const std::function<bool(const Picture&)>& wanted);

  // Drops the whole list, once the pictures that are being read are done.
  static void Forget();
};

}  // namespace kv

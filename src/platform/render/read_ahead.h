// Reads built-in pictures from their files on another thread before they are first drawn, so that
// the frame that shows a new screen need not wait for its largest pictures.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/picture.h"
#include "platform/render/texture.h"

namespace kv {

class ReadAhead {
public:
  // Starts reading these, one after another, and forgets what an earlier call read that nobody
  // has taken. Pictures made at run time, and those already on the list, are passed over.
  static void Start(const std::vector<Sprite>& pictures);
  // The same for the textures' pictures, each also made into its texture once read, unless that
  // keeps the picture as it is.
  static void Start(const std::vector<Texture>& textures);

  // The picture's pixels if it is on the list, waiting for them if need be; then it is off the
  // list. None when it was not on the list or could not be read, and then the caller reads it.
  static std::shared_ptr<const Bitmap> Take(const Picture& picture);

  // The texture's pixels if its picture is on the list to be made in just that form, waiting for
  // them if need be; then it is off the list. None otherwise, and its own pixels stay to be taken.
  static std::shared_ptr<const Bitmap> TakeMade(const Texture& texture);

  // One picture of the list that `wanted` picks and that has been read, with its pixels, taken off
  // the list as Take does; none when no such one is ready. It never waits.
  static std::optional<std::pair<Sprite, std::shared_ptr<const Bitmap>>> TakeAnyRead(
      const std::function<bool(const Picture&)>& wanted);
};

}  // namespace kv

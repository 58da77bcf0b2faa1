// Puts the two sides' profile pictures into the views. Without a picture a view keeps its own.
#pragma once

#include "platform/render/picture.h"

namespace kv {

class Image;

void ShowPicture(Image& photo, const Sprite& picture);
void ShowUserPicture(Image& photo);
// The computer opponent's in a match against it.
void ShowRivalPicture(Image& photo);

}  // namespace kv

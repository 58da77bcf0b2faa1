// What a player does in the dialogs of the stand-ins.
#pragma once

#include <string_view>

#include "support/stage.h"

namespace kv {

// Each waits for the video to appear, and returns once its claim has been answered.
inline void FinishVideo(Stage& game) {
  game.Tap("VideoAd/Set/Continue");
  game.Frames(3);
}

inline void SkipVideo(Stage& game) {
  game.Tap("VideoAd/Set/Skip");
  game.Frames(3);
}

inline void SignInAs(Stage& game, std::string_view name, std::string_view secretPhrase) {
  game.Tap("SignIn/Frame/Body/Name");
  game.Type(name);
  game.Tap("SignIn/Frame/Body/Phrase");
  game.Type(secretPhrase);
  game.Tap("SignIn/Frame/Body/Confirm");
  game.Frames(3);
}

}  // namespace kv

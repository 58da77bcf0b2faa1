// Sits on an animated piece of a chat widget, and turns its clip events into chat operations.
#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace kv {

class Chat;
class RivalChat;
class UserChat;

class ChatAnimationController : public Component {
public:
  enum class AnimationType {
    bocadillo = 0,  // The chat button.
    button = 1,     // A button of the menu.
    reply = 2,      // The bubble.
  };

  static constexpr int kOwnEmojiSound = -1;
  static constexpr int sound_in_index = 5;
  static constexpr float volume_in = 0.4f;
  static constexpr Vec3 iniScaleBocadillo{0.1f, 0.1f, 1};

  // One of the two.
  Handle<UserChat> chatU;
  Handle<RivalChat> chatR;
  int option = 0;  // The message that a button sends, or that the bubble shows.

  void OnAnimationEnd(AnimationType type);
  void PlayAnimationSound(int sound);
  void PlayAnimation();
  // Does nothing to a piece that has never been shown.
  void ResetTransformAnimation();
  void OnAnimationBocadilloStart();

  void OnStart() override;

private:
  Chat& Owner() const;

  std::optional<Vec3> iniScale;
  Vec3 iniPos{0};
};

}  // namespace kv

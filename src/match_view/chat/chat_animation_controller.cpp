/*
 * Links the clips of one chat piece to the widget that owns it. OnStart saves the resting scale
 * and position, which ResetTransformAnimation restores after a clip has altered them.
 */
#include "match_view/chat/chat_animation_controller.h"

#include "match_view/chat/rival_chat.h"
#include "match_view/chat/user_chat.h"
#include "platform/animation/animator.h"

namespace kv {

void ChatAnimationController::OnStart() {
  iniScale = GetObject().localScale;
  iniPos = GetObject().LocalPosition();
}

// The user's chat wins if set; otherwise `chatR` is dereferenced unchecked, so one of them must be
// assigned.
Chat& ChatAnimationController::Owner() const {
  if (chatU) return *chatU;
  return *chatR;
}

void ChatAnimationController::OnAnimationEnd(AnimationType type) {
  switch (type) {
    case AnimationType::bocadillo:
      ResetTransformAnimation();
      return Owner().ShowChat(Owner().chatMenu);
    case AnimationType::button:
      return chatU ? chatU->ShowReplyUser(option) : chatR->SilenceMode();
    case AnimationType::reply:
      return Owner().CloseReply();
  }
}

void ChatAnimationController::PlayAnimationSound(int sound) {
  // kOwnEmojiSound picks the clip by the piece's message: option 2 plays clip 2, while text
  // messages, from 5 up, stay silent.
  if (sound != kOwnEmojiSound) {
    Owner().PlayClip(sound, sound == sound_in_index ? volume_in : 1);
  } else if (option < Chat::greetings) {
    Owner().PlayClip(option);
  }
}

void ChatAnimationController::PlayAnimation() {
  GetObject().Get<Animator>()->SetBool("run", true);
}

void ChatAnimationController::ResetTransformAnimation() {
  // Empty until OnStart has run; restoring then would write a position that was never saved.
  if (!iniScale) return;
  GetObject().localScale = *iniScale;
  GetObject().SetLocalPosition(iniPos);
}

void ChatAnimationController::OnAnimationBocadilloStart() {
  GetObject().localScale = iniScaleBocadillo;
  GetObject().Get<Animator>()->SetTrigger("init");
}

}  // namespace kv

/*
 * Runs the bubble, menu and button of a chat widget, of which ShowChat leaves one active.
 * ShowReply fills the bubble with an emoji or a text and starts a timer; OnUpdate closes it when
 * the time is up, and the button pops back in. `playing`, `t` and `go` carry the state of the
 * current bubble between these calls.
 */
#include "match_view/chat/chat.h"

#include <array>

#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "match_view/chat/chat_animation_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/base/time.h"
#include "platform/data/text.h"
#include "platform/ui/label.h"

namespace kv {

namespace {

// Indexed by ChatOptions, so the order must match that enum: entry 3 is "joker", as is option 3.
constexpr std::array kNames{"angry",    "cry",         "exited", "joker",  "sleepy", "greetings",
                            "threaten", "well_played", "oops",   "thanks", "bye"};

ChatAnimationController& Piece(Handle<Object> object) {
  return *object->Get<ChatAnimationController>();
}

}  // namespace

const char* Chat::NameOf(int option) {
  return kNames.at(option);
}

std::string Chat::GetLongText(const std::string& option) {
  return I18NDictionary::Get("chats", option, option);
}

void Chat::OnUpdate() {
  // An animation may already have closed the bubble while `playing` is still true; the IsActive
  // test keeps it from being closed twice.
  if (!playing || !chatReply->IsActive() || Time::Now() <= t + show_time_reply) return;
  CloseReply();
  playing = false;
}

void Chat::ShowReply(int op, float emojiPosY, float textPosY) {
  // This check keeps the later lookups by message number in range of the names.
  if (op < angry || op > bye) return;
  playing = true;
  // A new message may arrive while a bubble is open, so the old emoji goes first or the two would
  // overlap.
  if (go) go->Destroy();
  Piece(chatMenu).ResetTransformAnimation();
  ShowChat(chatReply);
  Piece(chatReply).option = op;

  // Messages below greetings are emojis: 4 (sleepy) is drawn, 5 (greetings) is written out.
  const bool isEmoji = op < greetings;
  if (isEmoji) {
    ReplyEmoji(op);
  } else {
    ReplyText(op);
  }
  Vec3 position = chatReply->LocalPosition();
  position.y = isEmoji ? emojiPosY : textPosY;
  chatReply->SetLocalPosition(position);
  // Each message restarts the wait: one shown at 10 s and replaced at 11.5 s closes after 13.5 s.
  t = Time::Now();
}

void Chat::ReplyEmoji(int option) {
  ShapeBubble(true);
  CreateAnimation(emojis.at(option));
}

void Chat::ReplyText(int option) {
  ShapeBubble(false);
  replyText->text = GetLongText(NameOf(option));
}

void Chat::ShapeBubble(bool forEmoji) {
  chatReply->SetSize({chatReply->Size().x, forEmoji ? r_emoji_height : r_text_height});
  replyText->SetEnabled(!forEmoji);
  replyAnim->SetActive(forEmoji);
}

void Chat::CreateAnimation(const Template& anim) {
  go = Instantiate(anim, chatReply);
  go->SetLocalPosition(Vec3(0));
  // The emoji hangs under the bubble, not under `replyAnim`, so it has to copy that object's
  // scale.
  go->localScale = replyAnim->localScale;
}

void Chat::CloseReply() {
  if (go) go->Destroy();
  Piece(chatReply).ResetTransformAnimation();
  PopButtonIn();
}

void Chat::CloseChatClickedOutside() {
  Piece(chatMenu).ResetTransformAnimation();
  PopButtonIn();
}

void Chat::PopButtonIn() {
  ShowChat(chatButton);
  Piece(chatButton).OnAnimationBocadilloStart();
}

void Chat::ShowChat(Handle<Object> chat) {
  for (const Handle<Object>& piece : {chatMenu, chatReply, chatButton}) piece->SetActive(false);
  chat->SetActive(true);
}

void Chat::PlayClip(int n, float vol) {
  if (Config::IsEffectsEnabled()) GetObject().Get<SoundSource>()->PlayOneShot(clips.at(n), vol);
}

void Chat::ShowLevel(int level) {
  if (!userLevel) return;
  userLevel->text = ToShownUpper(I18NDictionary::Get("info", "user_level", "Level")) + " " +
                    std::to_string(level);
}

void Chat::MoveToEndScreen() {
  if (!overlayParent) return;
  GetObject().SetParent(overlayParent, Keep::LocalPlacement);
  // Set after the change of parent, which keeps the local placement and would otherwise shift the
  // widget from its end position.
  GetObject().SetPosition(newTransform->Position());
  GetObject().localScale = newTransform->localScale;
}

}  // namespace kv

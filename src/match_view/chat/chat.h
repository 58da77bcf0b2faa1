// One side's name plate with its quick chat. It shows its button, its menu or its speech bubble.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/scenes.h"

namespace kv {

class Image;
class Label;

class Chat : public Component {
public:
  // The numbers travel between players and are kept in match logs.
  enum ChatOptions {
    angry = 0,
    cry = 1,
    exited = 2,
    joker = 3,
    sleepy = 4,
    greetings = 5,
    threaten = 6,
    well_played = 7,
    oops = 8,
    thanks = 9,
    bye = 10,
  };

  static constexpr float r_emoji_height = 106.7f;
  static constexpr float r_text_height = 66.7f;
  static constexpr float show_time_reply = 2;

  Handle<Label> userName;
  Handle<Label> userLevel;  // Optional.
  Handle<Object> chatMenu;
  Handle<Object> chatReply;
  Handle<Object> chatButton;
  Handle<Object> replyAnim;
  Handle<Label> replyText;
  std::vector<Template> emojis;
  std::vector<std::string> clips;  // One for each emoji, and then the bubble's own.
  Handle<Image> facebookPhoto;
  // Where the widget goes at the end of the match.
  Handle<Object> overlayParent;
  Handle<Object> newTransform;

  // The name of a message, which is also the key of its text.
  static const char* NameOf(int option);
  static std::string GetLongText(const std::string& option);

  // A number that is no message is dropped.
  void ShowReply(int op, float emojiPosY, float textPosY);
  void CloseReply();
  void CloseChatClickedOutside();
  void ShowChat(Handle<Object> chat);
  void PlayClip(int n, float vol = 1);

  void OnUpdate() override;

protected:
  void ShowLevel(int level);
  void PopButtonIn();
  void MoveToEndScreen();

  float t = 0;  // When the last bubble was shown.

private:
  void ReplyEmoji(int option);
  void ReplyText(int option);
  void CreateAnimation(const Template& anim);
  void ShapeBubble(bool forEmoji);

  Handle<Object> go;  // The emoji in the bubble.
  bool playing = false;
};

}  // namespace kv

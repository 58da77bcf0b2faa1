// The rival's name plate, which shows their messages unless the user has silenced them.
#pragma once

#include "match_view/chat/chat.h"

namespace kv {

class RivalChat : public Chat {
public:
  static constexpr float r_emoji_posY = -37.15f;
  static constexpr float r_text_posY = -20.55f;

  static inline Handle<RivalChat> instance;

  Handle<Label> silenceText;

  // Fills in the name, the level and the picture.
  void Init();
  void ShowReplyRival(int op);
  void SilenceMode();
  void CloseReplyRival();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { Init(); }

private:
  void SetRivalPhoto();
  void OnGameEnd();

  bool silence = false;
};

}  // namespace kv

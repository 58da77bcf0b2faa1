// The options panel of a match: sound on or off, and surrender.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class GameManager;
class Label;

class GameOptions : public Component {
public:
  Handle<Object> options;
  Handle<Label> silenceText;

  // Opens or closes the panel; after the match it only closes it.
  void ShowOptions();
  void SilenceGame();
  void Surrender();

  void OnStart() override;
  void OnUpdate() override;

private:
  void ShowSoundState();

  bool silence = false;
  Handle<GameManager> gm;
};

}  // namespace kv

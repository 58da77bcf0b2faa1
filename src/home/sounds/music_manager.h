// Fades the theme in at home, down during the search for a rival, and out as the match begins. It
// survives scene changes.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class MenuSection;
class SoundSource;

class MusicManager : public Component {
public:
  enum class SoundState { Open = 1, HalfOpen = 2, Close = 3 };

  Handle<SoundSource> mySource;
  SoundState mysoundState{};

  void OnEnable() override;

  // Each replaces the fade that is running. The first two need the music to be switched on.
  void soundOpen();
  void soundHalfOpen();
  void soundClose() { FadeTo(SoundState::Close); }

private:
  void OnSectionLoaded(MenuSection& section);
  void OnSceneLoaded();
  void FadeTo(SoundState state);
  Routine myUpdate(SoundState soundState);

  RoutineHandle myCoroutine;
};

}  // namespace kv

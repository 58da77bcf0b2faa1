// Plays the sounds of the interludes, which obey the effects switch.
#pragma once

#include "core/user/config.h"
#include "platform/audio/sound_source.h"

namespace kv {

inline void PlayEffect(SoundSource& source) {
  if (Config::IsEffectsEnabled()) source.Play();
}

}  // namespace kv

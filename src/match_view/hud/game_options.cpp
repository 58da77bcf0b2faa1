/*
 * Runs the options panel of a match. The back key or a direct call toggles it, the sound switch
 * flips the master volume between 0 and 1, and surrendering toggles it too.
 */
#include "match_view/hud/game_options.h"

#include "core/translations/i18n.h"
#include "match/game_manager.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"

namespace kv {

void GameOptions::OnStart() {
  silence = Audio::MasterVolume() == 0;  // Muting outlasts the match in which it was chosen.
  options->MoveToFront();
  ShowSoundState();
  gm = Find<GameManager>();
}

void GameOptions::OnUpdate() {
  if (!Input::KeyWentDown(Key::Back)) return;
  // Before the mulligan the key does nothing, unless the panel is already open and needs closing.
  if (gm->gameStarted || gm->isMulliganInProgress || options->IsActive()) ShowOptions();
}

void GameOptions::ShowOptions() {
  options->SetActive(!options->IsActive() && !gm->gameEnded);
}

void GameOptions::SilenceGame() {
  silence = !silence;
  Audio::SetMasterVolume(silence ? 0 : 1);
  ShowSoundState();
}

void GameOptions::ShowSoundState() {
  silenceText->GetObject().Get<I18N>()->setKey(silence ? "button_volume_off" : "button_volume_on");
}

void GameOptions::Surrender() {
  if (!gm->gameEnded) gm->Surrender();
  // Chosen from the open panel, surrender closes it, since this call toggles.
  ShowOptions();
}

}  // namespace kv

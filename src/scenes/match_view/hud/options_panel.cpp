/*
 * Builds the gear button and a hidden popup, both driven by one GameOptions. The gear, the popup's
 * close button and Resume are all bound to ShowOptions, so the same method serves for opening and
 * for closing. The kind of match changes just the words and the icon of the last button.
 */
#include "scenes/match_view/hud/options_panel.h"

#include "match_view/hud/game_options.h"
#include "platform/audio/audio.h"
#include "scenes/kit/kit.h"
#include "scenes/match_view/view_order.h"

namespace kv {

using namespace kit;

namespace {

// Is crossed out while the game is mute.
class SpeakerIcon : public Component {
public:
  void OnLateUpdate() override {
    // Reads the volume itself, so the icon is right whoever changed it. Only exactly zero counts
    // as mute: at 0.01 the plain speaker shows.
    GetObject().Get<Image>()->sprite =
        RequirePicture(Audio::MasterVolume() == 0 ? "Icons/SoundOff" : "Icons/Sound");
  }
};

}  // namespace

void AddOptionsPanel(Object& scene, MatchViewOptions::Kind kind) {
  using Kind = MatchViewOptions::Kind;
  Object& canvas = AddCanvas(scene, "OptionsCanvas", view_order::kOptions);
  // Sits on the canvas and not on the popup, which starts hidden while the gear already has to
  // work.
  auto& logic = canvas.Add<GameOptions>();
  // Under the versus screen, but within reach during the mulligan.
  AddIconButton(AddCanvas(canvas, "Corner", view_order::kInterludes - 1), "OptionsButton",
                TopRight(kMargin, kMargin, 60, 62), Tone::Navy, "Icons/Gear")
      .OnClick(logic, &GameOptions::ShowOptions);

  const auto popup = AddPopup(canvas, "Options", {460, 330}, {"match", "options_title", "Options"},
                              {.tone = Tone::Blue});
  logic.options = Hidden(popup.object);
  popup.close->AddClick(logic, &GameOptions::ShowOptions);

  Object& column = AddColumn(popup.body, "Buttons", Stretch(), 16);
  const Place place = Sized(360, 68);
  AddButton(column, "Resume", place, Tone::Gold, {"match", "button_resume", "Resume"}, "Icons/Play")
      .OnClick(logic, &GameOptions::ShowOptions);
  const auto sound = AddButton(column, "Sound", place, Tone::Blue,
                               {"match", "button_volume_on", "Sound: on"}, "Icons/Sound")
                         .OnClick(logic, &GameOptions::SilenceGame);
  logic.silenceText = sound.label;
  sound.icon->GetObject().Add<SpeakerIcon>();
  // A replay has nothing to surrender, so its button reads as leaving, but both kinds end in the
  // same Surrender call.
  const bool replay = kind == Kind::Replay;
  const Words leave = replay ? Words{"match", "button_leave", "Leave"}
                             : Words{"match", "button_surrender", "Surrender"};
  AddButton(column, "Surrender", place, Tone::Red, leave, replay ? "Icons/Exit" : "Icons/Flag")
      .OnClick(logic, &GameOptions::Surrender);
}

}  // namespace kv

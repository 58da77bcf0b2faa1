#include "scenes/match/replay_scene.h"

#include "match/replay/replay_manager.h"
#include "match/replay/replayer_game_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/match/match_layout.h"
#include "scenes/match_view/view_order.h"

namespace kv {
namespace {

using namespace kit;

constexpr Vec2 kDeckSize{164, 186};

// A blinking light and a word, as on a broadcast.
void AddReplaySign(Object& deck) {
  Object& sign = AddWell(deck, "Sign", AlongTop(kGap, 42, kGap));
  Object& light = AddBox(sign, "Light", Left(12, 0, 16, 16));
  AddGlow(light, "Glow", Sized(44, 44), kRed);
  AddImage(light, "Lamp", Stretch(), "Kit/Disc", kRed);
  Animate(light, Shimmer(light));
  AddText(sign, "Title", Stretch(34, 0, 8, 0), kHeading.Upper().Tinted(kGold),
          {"replay", "title", "Replay"});
}

ButtonParts AddSpeedButton(Object& deck, std::string name, Tone tone, std::string_view icon,
                           const Words& words) {
  return AddButton(deck, std::move(name), AlongTop(66, 48, kGap), tone, words, icon);
}

// It stands where a match has its end-turn button, between a card's preview above and the mana
// below, and is no taller than that room.
void AddDeck(Object& canvas, ReplayManager& replay, GameManager& gm) {
  Object& deck = AddPanel(canvas, "Deck", Right(kMargin, -20, kDeckSize.x, kDeckSize.y));
  Animate(deck, SlideIn(deck, {kDeckSize.x + kMargin, 0}));
  AddReplaySign(deck);
  replay.fastForwardButton = AddSpeedButton(deck, "FastForward", Tone::Gold, "Icons/Forward",
                                            {"replay", "button_fast_forward", "Faster"})
                                 .OnClick(replay, &ReplayManager::ActivateFastForward)
                                 .object;
  replay.backToNormalButton = Hidden(AddSpeedButton(deck, "NormalSpeed", Tone::Blue, "Icons/Play",
                                                    {"replay", "button_normal_speed", "Normal"})
                                         .OnClick(replay, &ReplayManager::DisableFastForward)
                                         .object);
  AddButton(deck, "Leave", AlongBottom(kGap, 48, kGap), Tone::Red,
            {"match", "button_leave", "Leave"}, "Icons/Exit")
      .OnClick(gm, &GameManager::Surrender);
}

}  // namespace

// The replay player comes last, so that it starts on a board that is ready, and its goalkeepers and
// names replace the viewer's own.
void BuildReplayScene(Object& scene) {
  GameManager& gm = AddMatchLayout(scene, {.addController = AddAs<GameManager, ReplayerGameManager>,
                                           .addBot = nullptr,
                                           .hasMulligan = false,
                                           .hasRecorder = false,
                                           .views = {.kind = MatchViewOptions::Kind::Replay}});
  Object& canvas = AddCanvas(scene, "Replay", view_order::kChat);
  AddDeck(canvas, canvas.Add<ReplayManager>(), gm);
}

}  // namespace kv

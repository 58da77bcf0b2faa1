/*
 * Assembles what a match scene needs around its board and hands the GameManager the parts that it
 * drives. AddMatchViews calls the builders in an order that matters, because some results feed the
 * next step: the goal overlay goes to the HUD's ScoreManager, and the end screen to the chat
 * plates. The options choose the logic types for the turn button and the banner, and set a replay
 * or a tutorial apart from a live match.
 */
#include "scenes/match_view/match_views.h"

#include "core/screen/render_camera_with_mat.h"
#include "match/game_manager.h"
#include "match_view/hud/number_sprites_helper.h"
#include "match_view/stage/camera_ratio.h"
#include "match_view/stage/camera_shake.h"
#include "match_view/stage/game_sound_manager.h"
#include "match_view/stage/light_manager.h"
#include "match_view/stage/stadium_background_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/effects/light.h"
#include "scenes/kit/kit.h"
#include "scenes/match_view/effects/aiming_arc.h"
#include "scenes/match_view/effects/board_effects.h"
#include "scenes/match_view/effects/skill_signs.h"
#include "scenes/match_view/hud/announcements.h"
#include "scenes/match_view/hud/card_previews.h"
#include "scenes/match_view/hud/chat_plates.h"
#include "scenes/match_view/hud/end_turn_dial.h"
#include "scenes/match_view/hud/mana_panel.h"
#include "scenes/match_view/hud/options_panel.h"
#include "scenes/match_view/hud/scoreboard.h"
#include "scenes/match_view/screens/end_screen.h"
#include "scenes/match_view/screens/versus_screen.h"
#include "scenes/match_view/view_order.h"

namespace kv {

namespace {

using Kind = MatchViewOptions::Kind;

constexpr float kLightFadeSpeed = 9;

// The glow of the neon dome.
constexpr ScreenMaterial kNeonGrade{.tint = Color::Hex(0xE6D2FF, 0.5f),
                                    .lift = Color::Hex(0x3A0A70, 0.3f),
                                    .vignette = Color::Hex(0xC01EB4, 0.35f)};

void AddCamera(Object& scene) {
  Object& camera = scene.AddChild("Main Camera");
  // The right side of an assignment runs first, so the Camera is there before the CameraShake that
  // refers to it.
  camera.Add<CameraShake>().c = camera.Add<Camera>();
  // The view widens by itself on a narrow screen, so both depths stay at zero.
  camera.Add<CameraRatio>();
  camera.Add<AudioListener>();
  camera.Add<RenderCameraWIthMat>(kNeonGrade, view_order::kGrade);
}

void AddLights(Object& scene) {
  Object& lights = scene.AddChild("Lights");
  lights.Add<LightManager>().animationSpeed = kLightFadeSpeed;
  lights.AddChild("Stage").Add<Light>(Light::Kind::Stage, view_order::kLights).color.a = 0.6f;
  lights.AddChild("Spot").Add<Light>(Light::Kind::Spot, view_order::kLights);
}

void AddDigits(Object& scene) {
  auto& digits = scene.AddChild("Digits").Add<NumberSpritesHelper>();
  const auto fill = [](NumberSpritesHelper::Digits& pictures, std::string_view colour) {
    for (std::size_t digit = 0; digit < pictures.size(); ++digit) {
      // The slot is the digit that it shows, so slot 7 of the white set is
      // MatchView/Digits/white_7.
      pictures[digit] = RequirePicture(fmt::format("MatchView/Digits/{}_{}", colour, digit));
    }
  };
  fill(digits.numbersSprites, "white");
  fill(digits.rednumbersSprites, "red");
  fill(digits.greennumbersSprites, "green");
  digits.transparentSprite = RequirePicture("MatchView/Digits/none");
  digits.SetHookOrder(-1);  // The keepers ask for digits when they start.
}

void AddSounds(Object& scene) {
  Object& object = scene.AddChild("Sounds");
  auto& sounds = object.Add<GameSoundManager>();
  sounds.gamewin = "Match/gamewin";
  sounds.gamelost = "Match/gamelost";
  sounds.goal = "Match/goal";
  sounds.halfend = "Match/halfend";
  sounds.lastturn = "Match/lastturn";
  sounds.yourturn = "Match/yourturn";
  sounds.endturn = "Match/endturn";
  sounds.attack = "Match/attack";
  sounds.attack2 = "Match/attack2";
  sounds.attack4 = "Match/attack4";
  sounds.abucheos = "Match/abucheos";
  sounds.pickcard = "Match/pickcard";
  sounds.playerfall = "Match/playerfall";
  sounds.kickwhoosh = "Match/kickwhoosh";
  sounds.boost = "Match/boost";
  sounds.ready = "Match/ready";
  sounds.hurryUp = "Match/hurryUp";
  sounds.cardTap = "Match/cardTap";
  sounds.cardSwap = "Match/cardSwap";
  sounds.effects = object.Add<SoundSource>();
  // The ambience has a source of its own, so its loop and volume leave the effects alone. It
  // starts at zero volume and is not heard until that is raised.
  sounds.ambience = object.Add<SoundSource>("Match/ambience");
  sounds.ambience->loop = true;
  sounds.ambience->SetVolume(0);
}

// The HUD is hidden until play begins, so its logic sits on the canvas, which is always active.
void AddHud(const MatchParts& parts, const MatchViewOptions& options, Object& goalOverlay) {
  Object& canvas = kit::AddCanvas(parts.scene, "HudCanvas", view_order::kHud);
  Object& hud = kit::AddBox(canvas, "Hud");
  kit::Animate(hud, kit::FadeIn(hud, 0.3f));
  // A replay shows the HUD at once. Otherwise it stays hidden until it is switched on through
  // parentUI, which then also plays the fade.
  hud.SetActive(options.kind == Kind::Replay);
  parts.gm.parentUI = hud;

  auto& score = canvas.Add<ScoreManager>();
  score.isTutorial = options.kind == Kind::Tutorial;
  score.goalOverlay = goalOverlay;
  parts.gm.goalUI = AddScoreboard(hud, score);
  AddManaPanel(hud, canvas.Add<ManaBar>());
  // The caller's function picks the type, so a derived button can be added while the wiring here
  // knows just the base.
  EndTurnButton& endTurn = options.addEndTurnButton(canvas);
  Object& dial = AddEndTurnDial(hud, endTurn, parts.gm);
  // A replay builds the dial all the same, because the GameManager and the button logic hold
  // handles to its parts. It is then hidden, and its logic switched off.
  if (options.kind == Kind::Replay) {
    dial.SetActive(false);
    // The qualified name picks the component's own switch, even if EndTurnButton declares a
    // SetEnabled of its own.
    endTurn.Component::SetEnabled(false);
  }
  AddCardPreviews(hud);
}

}  // namespace

void AddMatchViews(const MatchParts& parts, const MatchViewOptions& options) {
  Object& scene = parts.scene;
  AddCamera(scene);
  AddDigits(scene);
  // It clears its children when it starts, which must come before a replay loads its own stadium.
  scene.AddChild("Stadium").Add<StadiumBackgroundManager>().SetHookOrder(-1);
  AddLights(scene);
  AddBoardEffects(scene);
  AddSkillSigns(scene);
  AddAimingArc(scene, parts.board);

  Object& announcements = kit::AddCanvas(scene, "AnnouncementCanvas", view_order::kAnnouncements);
  AddTurnBanner(options.addTurnBanner(kit::AddBox(announcements, "TurnBanner")));
  AddAlerts(announcements);
  parts.gm.TimeAnim = AddHurryUp(announcements);
  // The goal overlay lives on the announcement canvas, but the HUD's ScoreManager holds it, so it
  // is built here and passed in.
  AddHud(parts, options, AddGoalOverlay(announcements));
  // After the banner, so that the last-turn cue replaces the cue of the same change of turn.
  AddSounds(scene);

  Object& interludes = kit::AddCanvas(scene, "InterludeCanvas", view_order::kInterludes);
  // The versus screen and the half-time overlay share a canvas, and each goes to the GameManager
  // through its own handle.
  parts.gm.VersusAnim = AddVersusScreen(interludes);
  parts.gm.secondHalfOverlay = AddHalfTime(interludes);
  AddOptionsPanel(scene, options.kind);
  // The end screen is an argument, so it exists before the plates add their boxes under it. A
  // tutorial and a replay pass false here, and get plates with the chat button switched off.
  AddChatPlates(scene, AddEndScreen(scene, parts.gm), options.kind == Kind::Live);
}

}  // namespace kv

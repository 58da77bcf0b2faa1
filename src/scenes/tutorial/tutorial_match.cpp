#include "scenes/tutorial/tutorial_match.h"

#include "core/overlays/ui_overlay_manager.h"
#include "core/transitions/scene_names.h"
#include "core/translations/i18n_dictionary.h"
#include "match_view/chat/rival_chat.h"
#include "platform/render/picture.h"
#include "platform/ui/image.h"
#include "scenes/core/overlays.h"
#include "scenes/kit/kit.h"
#include "scenes/match/match_layout.h"
#include "scenes/match_view/view_order.h"
#include "scenes/tutorial/combat_pop_up.h"
#include "scenes/tutorial/pointer_hand.h"
#include "tutorial/match/tutorial_board_manager.h"
#include "tutorial/match/tutorial_bot_ai.h"
#include "tutorial/match/tutorial_end_turn_button.h"
#include "tutorial/match/tutorial_game_manager.h"
#include "tutorial/match/tutorial_hand_manager.h"
#include "tutorial/match/tutorial_turn_change.h"
#include "tutorial/steps/attack_sequences.h"
#include "tutorial/steps/card_sequences.h"
#include "tutorial/steps/pop_up_sequences.h"
#include "tutorial/steps/turn_sequences.h"
#include "tutorial/tutorial_sequence_manager.h"

namespace kv {

using namespace kit;

namespace {

// Over the play, but under the options and the pop-ups.
constexpr int kHintOrder = view_order::kOptions - 2;
constexpr int kPointerOrder = view_order::kOptions - 1;

template <typename... Steps>
void AddSteps(Object& holder) {
  (Hidden(holder.AddChild("Step")).Add<Steps>(), ...);
}

// The wait must follow the end of the turn directly, or it would hold the user's own turn for ever.
template <typename... Steps>
void AddTurn(Object& holder) {
  AddSteps<Steps..., EndTurnSequence, WaitForTurnStartSequence>(holder);
}

// It fits the starter lineup: the first shot leaves the goalkeeper standing, the boosted player
// wins the fight, and the other one scores.
void AddScript(Object& scene) {
  auto& runner = scene.AddChild("SequenceManager").Add<TutorialSequenceManager>();
  Object& holder = runner.GetObject().AddChild("Sequences");
  runner.sequencesHolder = holder;
  AddTurn<WelcomeSequence, PlayCardSequence>(holder);
  AddTurn<AttackKeeperSequence, PlayCardSequence>(holder);
  AddTurn<CardInfoSequence, PlayMagicSequence, CombatExplanationSequence, AttackPlayerSequence,
          AttackKeeperSequence>(holder);
}

// This rival has no level to show, and a face other than the one a new user starts with.
void LabelRival(Object& scene) {
  RivalChat& plate = *scene.GetAllInChildren<RivalChat>(true).at(0);
  std::exchange(plate.userLevel, nullptr)->text =
      I18NDictionary::Get("tutorial", "rival_caption", "TRAINING MATCH");
  const Sprite face = RequirePicture("Portraits/6");
  plate.facebookPhoto->sprite = face;
  scene.GetAllInChildren<GameManager>(true).at(0)->fotoPerfil = face;
}

void BuildTutorial(Object& scene) {
  AddMatchLayout(scene, {.addController = AddAs<GameManager, TutorialGameManager>,
                         .addBoard = AddAs<BoardManager, TutorialBoardManager>,
                         .addHand = AddAs<HandManager, TutorialHandManager>,
                         .addBot = AddAs<BotAI, TutorialBotAI>,
                         .hasMulligan = false,
                         .hasRecorder = false,
                         .views = {.kind = MatchViewOptions::Kind::Tutorial,
                                   .addEndTurnButton = AddAs<EndTurnButton, TutorialEndTurnButton>,
                                   .addTurnBanner = AddAs<TurnChange, TutorialTurnChange>}});
  LabelRival(scene);
  AddPointerHand(scene, kPointerOrder);
  AddScript(scene);
}

// The one corner in which nothing is played.
void BuildHint(Object& object) {
  object.Add<Canvas>(kHintOrder);
  MakeHint(object, BottomLeft(8, 8, 520, 128));
}

}  // namespace

void RegisterTutorialMatch() {
  Scenes::Register(kTutorialScene, BuildTutorial);
  Scenes::RegisterTemplate(std::string(kOverlayFolder) + "TutorialInfoPopUp", BuildHint);
  Scenes::RegisterTemplate(std::string(kOverlayFolder) + "CombatPopUp", BuildCombatPopUp);
}

}  // namespace kv

/*
 * Opens a pop-up for each step and ends the step from the callback that runs when it is closed;
 * closing the welcome also sets the match going. Both steps disable the end-turn button before
 * their pop-up opens.
 */
#include "tutorial/steps/pop_up_sequences.h"

#include "core/overlays/ui_overlay_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/base/log.h"
#include "tutorial/match/tutorial_game_manager.h"
#include "tutorial/match/tutorial_hand_manager.h"

namespace kv {

void WelcomeSequence::StartSequence() {
  Find<TutorialHandManager>()->BlockAllCards();
  BlockEndTurnButton();
  UIOverlayManager::CreateInfoPopupWithAnimatedSpeaker(
      I18NDictionary::Get("tutorial", "welcome_title", "Welcome to KICKVALE!"),
      I18NDictionary::Get(
          "tutorial", "welcome_message",
          "Hey! Let me explain the basics so that you can become the best coach ever."),
      Bind(this, &WelcomeSequence::ClosedOverlay));
  AnnounceStart();
}

void WelcomeSequence::ClosedOverlay() {
  Guarded("Starting the tutorial match", [this] {
    TutorialGameManager& gm = *Find<TutorialGameManager>();
    // EndTurn does nothing until this flag is set, so it comes before OnMulliganEnded moves the
    // match on.
    gm.gameStarted = true;
    gm.OnMulliganEnded();
    // Sent before EndSequence, after which AnnounceEnd would stay silent.
    AnnounceEnd();
  });
  EndSequence();
}

void CombatExplanationSequence::StartSequence() {
  BlockEndTurnButton();
  UIOverlayManager::CreateCombatPopupWithAnimatedSpeaker(
      I18NDictionary::Get("tutorial", "combat_title", "Combat!"),
      I18NDictionary::Get(
          "tutorial", "combat_explanation",
          "When two players fight, each player will reduce the other player's defense by his "
          "attack value. If a player's defense reaches 0, he will leave the field."),
      Bind(this, &CombatExplanationSequence::ClosedOverlay));
  AnnounceStart();
}

}  // namespace kv

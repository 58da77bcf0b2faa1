/*
 * Leads the user through the explanation of a fight, one stage for each call of
 * changeStepforCombat. The call raises currentStep, passes it to the animator and then sets up the
 * stage's message and picture order. What is dimmed depends only on the order of siblings around
 * each side's filter.
 */
#include "tutorial/ui_overlay_combat.h"

#include "core/translations/i18n_dictionary.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"
#include "tutorial/steps/pop_up_sequences.h"

namespace kv {
namespace {

constexpr int kFilterIndex = 4;

// Leaves the dimmed object at 3, the filter at 4 and the lit one at 5, so the filter covers the
// first and not the last.
void Highlight(Object& lit, Object& filter, Object& dimmed) {
  dimmed.SetSiblingIndex(kFilterIndex - 1);
  filter.SetSiblingIndex(kFilterIndex);
  lit.SetSiblingIndex(kFilterIndex + 1);
}

}  // namespace

// The count goes up before the switch, so the first call shows kAttack and not kIntroduction.
// kWindUp has no case: there only the animator moves on.
void UIOverlayCombat::changeStepforCombat() {
  GetObject().Get<Animator>()->SetInteger("step", ++currentStep);
  switch (currentStep) {
    case kAttack:
      return ShowAttack();
    case kDefence:
      return ShowDefence();
    case kClash:
      return SetMessage("");
    case kOutcome:
      return ShowOutcome();
    case kOver:
      // The overlay closes even if no explanation step is there to be told.
      if (const auto step = Find<CombatExplanationSequence>()) step->ClosedOverlay();
      return Cancel();
    default:
      return;
  }
}

void UIOverlayCombat::ShowAttack() {
  usersFilter->SetSiblingIndex(kFilterIndex);
  remotesFilter->SetSiblingIndex(kFilterIndex);
  Say("show_attack_animation",
      "The attack value (yellow) of your player faces the defense value (red) of the rival player.",
      "mouthAnim");
}

void UIOverlayCombat::ShowDefence() {
  Highlight(*usersdefence, *usersFilter, *usersattack);
  Highlight(*remotesattack, *remotesFilter, *remotesdefence);
  Say("show_defence_animation",
      "But beware, the rival player will defend using his own attack value.", "mouthAnim");
}

void UIOverlayCombat::ShowOutcome() {
  mouthAnimator->SetBool("loop", true);
  Say("show_loop", "This would be the outcome:", "mouthAnim2");
}

void UIOverlayCombat::Say(std::string_view key, std::string_view fallback,
                          std::string_view mouthState) {
  SetMessage(I18NDictionary::Get("tutorial", key, fallback));
  mouthAnimator->Play(mouthState);
}

}  // namespace kv

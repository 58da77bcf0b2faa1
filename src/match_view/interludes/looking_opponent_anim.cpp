/*
 * Drives the search screen: OnStart picks the text and, after a delay, switches on the animator,
 * whose clips call the sound, tip and label methods. finishAnim sets the trigger for a found
 * rival.
 */
#include "match_view/interludes/looking_opponent_anim.h"

#include "core/translations/i18n.h"
#include "core/translations/i18n_dictionary.h"
#include "match/online/network_manager.h"
#include "match_view/interludes/play_effect.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"

namespace kv {

namespace {

constexpr float kAnimationDelay = 1;
constexpr float kSpinnerDegreesPerFrame = -10;

}  // namespace

void LookingOpponentAnim::OnStart() {
  // Without a network manager the label keeps the text that it has.
  if (const auto net = Find<NetworkManager>()) {
    lookingText->text =
        net->isPrivate ? I18NDictionary::Get("loads", "look_friendly", "Conectando con amigo ...")
                       : I18NDictionary::Get("loads", "look_rival", "Looking for an opponent ...");
  }
  After(kAnimationDelay, Bind(GetObject().Get<Animator>(), &Animator::SetEnabled, true));
}

void LookingOpponentAnim::OnUpdate() {
  // The step is per frame, so 36 frames make a full turn whatever the frame rate. Normalizing
  // keeps the rounding errors of the repeated products from distorting the rotation.
  spinner->localRotation =
      glm::normalize(spinner->localRotation * RotationZ(kSpinnerDegreesPerFrame));
}

void LookingOpponentAnim::finishAnim() {
  // The call may come after the screen was destroyed, and then does nothing.
  if (IsDestroyed()) return;
  if (const auto animator = GetObject().Get<Animator>()) animator->SetTrigger("RivalFound");
}

void LookingOpponentAnim::rivalFound() {
  lookingText->text = I18NDictionary::Get("loads", "connected", "Conectado!");
}

void LookingOpponentAnim::changeTip() {
  ChangeTip(Random::Range(1, kTips + 1));
}

void LookingOpponentAnim::ChangeTip(int index) {
  // ChangeTip(3) selects the text "tip_3". The index isn't checked, so callers keep it within 1 to
  // kTips.
  tips->Get<I18N>()->setKey("tip_" + std::to_string(index));
}

void LookingOpponentAnim::playWhoosh() {
  PlayEffect(*whoosh);
}

void LookingOpponentAnim::playWhooshCircle() {
  PlayEffect(*whooshcircle);
}

void LookingOpponentAnim::playFound() {
  PlayEffect(*found);
}

void LookingOpponentAnim::playEyeBlink() {
  PlayEffect(*eye_blink);
}

}  // namespace kv

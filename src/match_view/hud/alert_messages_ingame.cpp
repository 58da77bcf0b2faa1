/*
 * Turns each refused attack into a timed message. The three handlers give Show a text key and a
 * fallback; Show displays the text and starts a timer, and AnimationDidEnd hides it and makes room
 * for the next. An alert that arrives while another is up is dropped, not queued.
 */
#include "match_view/hud/alert_messages_ingame.h"

#include "core/events/game_event_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace kv {

void AlertMessagesIngame::OnEnable() {
  Listen(GameEventManager::CantAttackTaunt, &AlertMessagesIngame::OnCantAttackTaunt);
  Listen(GameEventManager::CantAttackDizzy, &AlertMessagesIngame::OnCantAttackDizzy);
  Listen(GameEventManager::CantAttackAlreadyAttacked,
         &AlertMessagesIngame::OnCantAttackAlreadyAttacked);
}

void AlertMessagesIngame::OnStart() {
  animtr = GetObject().Get<Animator>();
}

void AlertMessagesIngame::OnCantAttackTaunt() {
  Show("cant_attack_taunt",
       "You can't attack this player, you must defeat players with taunt first.");
}

void AlertMessagesIngame::OnCantAttackDizzy() {
  Show("cant_attack_dizzy", "You just played this player, he will be able to attack next turn.");
}

void AlertMessagesIngame::OnCantAttackAlreadyAttacked() {
  Show("cant_attack_already_attacked",
       "This player has already attacked this turn, he will be able to attack next turn.");
}

void AlertMessagesIngame::Show(std::string_view key, std::string_view fallback) {
  // The exchange sets the flag and returns its old value in one step: the first alert gets false
  // and goes on, one that comes a second later gets true and stops here.
  if (std::exchange(playing, true)) return;
  animtr->SetEnabled(true);
  message->text = I18NDictionary::Get("alerts_ingame", key, fallback);
  message->GetObject().SetActive(true);
  animtr->SetTrigger("animate");
  // Clears the alert after 2.5 seconds unless AnimationDidEnd is called sooner. Without either,
  // playing would stay set and block every later alert.
  timer_ = After(kShowSeconds, Bind(this, &AlertMessagesIngame::AnimationDidEnd));
}

void AlertMessagesIngame::AnimationDidEnd() {
  timer_.Stop();  // Left running, it could end the next alert.
  message->GetObject().SetActive(false);
  playing = false;
}

}  // namespace kv

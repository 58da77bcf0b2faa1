/*
 * Ties the level-up events for players and for magic cards to one shared handler, which restarts
 * the overlay held by the listener.
 */
#include "collection/level_up/level_up_listeners.h"

#include "collection/level_up/card_level_up_animation.h"
#include "core/events/event_manager.h"
#include "platform/scene/object.h"

namespace kv {

void CardLevelUpListener::StartAnimation(const CardRef& cd, int amount) {
  // An overlay that still shows an earlier upgrade starts over.
  holder->GetObject().SetActive(false);
  // Filled while hidden, so the overlay never appears with the earlier card's data.
  holder->Init(cd, amount);
  holder->GetObject().SetActive(true);
}

void PlayerLevelUpListener::OnEnable() {
  Listen(EventManager::LevelUpPlayer, &CardLevelUpListener::StartAnimation);
}

void MagicLevelUpListener::OnEnable() {
  Listen(EventManager::LevelUpMagic, &CardLevelUpListener::StartAnimation);
}

}  // namespace kv

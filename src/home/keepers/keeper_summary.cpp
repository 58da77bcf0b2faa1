/*
 * Redraws from User::keeper when enabled, when another goalkeeper is chosen and on a level-up.
 */
#include "home/keepers/keeper_summary.h"

#include "core/events/event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "core/user/user.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void KeeperSummary::OnEnable() {
  Listen(EventManager::KeeperUpdated, &KeeperSummary::Refresh);
  Listen(EventManager::LevelUp, &KeeperSummary::Refresh);
  // Draws the current state at once instead of waiting for the next event.
  Refresh();
}

void KeeperSummary::Refresh() {
  face->sprite = CardImageHelper::GetKeeperSprite(User::keeper.id);
  if (health) health->SetNumber(User::keeper.defense);
}

}  // namespace kv

#include "match/board/keeper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/events/game_event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "core/user/user.h"
#include "match/board/digits.h"
#include "match/game_manager.h"
#include "match/remote_player.h"
#include "match_view/stage/camera_ratio.h"
#include "platform/ui/image.h"

namespace kv {

void Keeper::OnEnable() {
  Listen(GameEventManager::SecondHalfStart, &Keeper::RestartHP);
}

void Keeper::OnStart() {
  if (CameraRatio::isIpad()) {
    GetObject().SetPosition({Position().x, IsRivals() ? rivalIPadY : userIPadY, Position().z});
  }
  shirt->sprite =
      LoadPicture(IsRivals() ? "PlayerImages/jersey_gk_away" : "PlayerImages/jersey_gk_home");
  ShowFace();
}

void Keeper::InitWithData(const std::optional<KeeperData>& data) {
  // A goalkeeper left at this health was never given a record, and stands in for the user's.
  constexpr int kUnsetHealth = 5;
  if (!data && hp != kUnsetHealth) return;
  const KeeperData& record = data ? *data : User::keeper;
  initialMaxHp = record.defense;
  RestoreHealth();
  id = std::max(record.id, 1);
  UpdateInterfaceData();
}

bool Keeper::IsRivals() const {
  return owner->IsRemote();
}

Vec3 Keeper::Position() const {
  return GetObject().Position();
}

void Keeper::TakeDamage(int dmg) {
  // A rival's device may send any health or damage, so this stays within the ints.
  hp = static_cast<int>(std::clamp<std::int64_t>(
      std::int64_t{hp} - dmg, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  GameEventManager::DamageToKeeperEvent(*this, dmg);
}

void Keeper::ReceiveDamage(int qty) {
  TakeDamage(qty);
  if (hp > 0) return;
  RestoreHealth();
  const GameManager& gm = *GameManager::instance;
  // A skill can land after the final whistle, when the score has been reported.
  if (gm.gameEnded) return;
  Player& scorer = IsRivals() ? *gm.userPlayer : *gm.remotePlayer;
  scorer.ScorePoint(1);
}

void Keeper::RestartHP() {
  RestoreHealth();
  GameEventManager::KeeperResetEvent(*this);
  UpdateInterfaceData();
}

void Keeper::UpdateInterfaceData() {
  SetNumbersTextures();
  ShowFace();
}

void Keeper::SetNumbersTextures() {
  Digits{defense, defense_1, defense_2}.Show(hp, maxHp, originalhp);
}

void Keeper::ShowFace() {
  face->sprite = CardImageHelper::GetKeeperSprite(id);
}

void Keeper::SetOutlineActive(bool active) {
  SwitchGlow(*outlineObj, active, IsRivals() ? selectedEnemyColor : selectedFriendlyColor);
}

void Keeper::SetTargetableOutlineActive(bool active) {
  SwitchGlow(*outlineObj, active, targetableColor);
}

}  // namespace kv

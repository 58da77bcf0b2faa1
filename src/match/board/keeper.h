// One side's goalkeeper. When its health runs out the other side scores, and it is restored.
#pragma once

#include <optional>

#include "core/user/keeper_data.h"
#include "match/board/glow.h"
#include "platform/scene/component.h"

namespace kv {

class Image;
class Player;

class Keeper : public Component {
public:
  // Wired by the scene.
  Handle<Player> owner;
  Handle<Object> outlineObj;
  GlowGradient targetableColor, selectedEnemyColor, selectedFriendlyColor;
  Handle<Image> defense, defense_1, defense_2;
  Handle<Image> face, shirt;
  float userIPadY = -22.7f;  // Where it stands on a tablet's screen.
  float rivalIPadY = 39.3f;

  int id = 1;  // Of its picture.
  int initialMaxHp = 0;
  int hp = 0;
  int maxHp = 0;
  int originalhp = 0;
  bool isBlocked = false;  // By the tutorial: it cannot be attacked.

  void OnEnable() override;
  void OnStart() override;

  void InitWithData(const std::optional<KeeperData>& data);

  bool IsRivals() const;
  Vec3 Position() const;
  int GetHealth() const { return hp; }
  bool IsBlocked() const { return isBlocked; }
  void SetBlocked(bool blocked) { isBlocked = blocked; }

  // The digits change only at the next UpdateInterfaceData.
  void ReceiveDamage(int qty);
  // The same, but it never concedes.
  void TakeDamage(int dmg);
  void HealDamage(int qty) { hp = std::min(hp + qty, maxHp); }
  void RestartHP();

  void UpdateInterfaceData();
  void SetOutlineActive(bool active);
  void SetTargetableOutlineActive(bool active);

private:
  void RestoreHealth() { hp = maxHp = originalhp = initialMaxHp; }
  void SetNumbersTextures();
  void ShowFace();
};

}  // namespace kv

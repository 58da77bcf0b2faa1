// The registry of built-in pictures: cards, keepers, rarities, skills, boxes and packs, by number.
#pragma once

#include <map>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Skill;
class StateEffectBase;
enum class BoxStatus;
enum class BoxType;
enum class CardRarity;

// Add it to a root object of the first scene; it brings its pictures and survives scene changes.
// A lookup gives no picture for a number that it does not know.
class CardImageHelper : public Component {
public:
  // A rarity, or its number.
  struct Rarity {
    Rarity(int value) : number(value) {}
    Rarity(CardRarity value) : number(static_cast<int>(value)) {}
    int number;
  };

  static constexpr int firstMagicId = 101;
  // Stands for the rarity in GetRarityBar when a card has the copies for an upgrade.
  static constexpr int kUpgradeBar = 5;

  static inline Handle<CardImageHelper> instance;

  CardImageHelper();

  // These five know nothing until start-up data with a user has arrived.
  static Sprite GetPlayerSprite(int number);
  static Sprite GetMagicImage(int number);
  static Sprite GetKeeperSprite(int number);
  static Sprite GetBox(BoxType type);
  static Color GetRarityTintColor(Rarity rarity);

  static Sprite GetBoxBG(BoxStatus status);
  static Sprite GetRarityBg(Rarity rarity);
  static Sprite GetRarityBgColors(Rarity rarity);
  static Sprite GetRarityBorderImages(Rarity rarity);
  static Sprite GetRarityLevelFrameImages(Rarity rarity);
  static Sprite GetRarityMagicBorderImage(Rarity rarity);
  static Sprite GetRarityBar(Rarity rarity);
  static Sprite GetRarityBarUpgradeAvailable();
  static Sprite GetStatBgImage(bool isAttack);

  // Skills with several effects share one icon; one without effects has none.
  static Sprite GetSkillIcon(const Skill& skill);
  // No effect gives the icon of the boosts.
  static Sprite GetEffectIcon(const StateEffectBase* effect);

  static Sprite GetCashImage(int id);
  static Sprite GetCoinsImage(int id);

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { instance = this; }

  std::vector<Sprite> playerSpritesEditor;
  std::vector<Sprite> magicSpritesEditor;
  std::vector<Sprite> keeperSpritesEditor;
  std::vector<Sprite> levelBarRarity;
  Sprite levelBarUpgrade;
  std::vector<Sprite> rarityBg;
  std::vector<Sprite> rarityBgColors;
  std::vector<Sprite> rarityBordersColors;
  std::vector<Sprite> rarityLevelFrames;
  std::vector<Sprite> rarityMagicBorders;
  std::vector<Sprite> skillIcons;
  std::vector<Sprite> boxBgImages;
  Sprite attackBg;
  Sprite defenseBg;

private:
  void OnGetDataDidFinish(bool hasUser);
  void FillMaps();

  static inline std::map<int, Sprite> playerSprites;
  static inline std::map<int, Sprite> magicSprites;
  static inline std::map<int, Sprite> keeperSprites;
  static inline std::map<BoxType, Sprite> boxes;
  static inline std::map<int, Color> rarityColorTints;
};

}  // namespace kv

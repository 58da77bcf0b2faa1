/*
 * Loads the built-in artwork while the component is constructed and then answers lookups by
 * number. The constructor probes for numbered files and keeps them in vectors. When start-up data
 * with a user arrives, FillMaps uses the collection's card ids to build the static maps for
 * players, magic cards, keepers, boxes and tints. Getters that read those maps work without an
 * instance, while those that read the vectors go through `instance`, which is set in OnStart and
 * so must exist before they are called. Cash and coin pictures bypass both stores and load on
 * request.
 */
#include "core/pictures/card_image_helper.h"

#include <array>
#include <string>

#include "core/areas/area_links.h"
#include "core/cards/card_data.h"
#include "core/cards/collection_manager.h"
#include "core/cards/state_effect_base.h"
#include "core/events/loading_event_manager.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"

namespace kv {
namespace {

// Box types are numbered from 1, so FillMaps asks for box_1_1 up to box_10_1.
constexpr int kBoxTypes = 10;

// Rarity 1 takes the first entry. The length also decides which rarities FillMaps gives a tint:
// with four entries, rarity 5 has none and reads as clear.
constexpr std::array kRarityTints{Color::Hex(0xE1EDF2), Color::Hex(0x20C0EB), Color::Hex(0x0BD3A4),
                                  Color::Hex(0xFFD947)};

// The values are indexes into skillIcons, so a new one needs its path at the same place in
// kSkillIconPaths.
enum SkillIcon {
  kBoost,
  kDoubleStrike,
  kHeal,
  kHaste,
  kDamage,
  kSilence,
  kTaunt,
  kFreeze,
  kSeveralEffects,
  kAttackOvertime,
  kDefenseOvertime,
};

// In the order of SkillIcon.
constexpr std::array kSkillIconPaths{"Skills/boost",
                                     "Skills/double_strike",
                                     "Skills/heal",
                                     "Skills/haste",
                                     "Skills/damage",
                                     "Skills/silence",
                                     "Skills/taunt",
                                     "Skills/freeze",
                                     "Skills/combo",
                                     "Skills/attack_over_time",
                                     "Skills/defense_over_time"};

// The two boosts share one icon, and a kind outside the cases falls back to it as well.
// kSeveralEffects does not come from here, since GetSkillIcon picks it by the number of effects.
SkillIcon IconOf(EffectKind kind) {
  switch (kind) {
    case EffectKind::DoubleStrike:
      return kDoubleStrike;
    case EffectKind::Heal:
      return kHeal;
    case EffectKind::Haste:
      return kHaste;
    case EffectKind::Damage:
      return kDamage;
    case EffectKind::Silence:
      return kSilence;
    case EffectKind::Taunt:
      return kTaunt;
    case EffectKind::Freeze:
      return kFreeze;
    case EffectKind::AttackOvertime:
      return kAttackOvertime;
    case EffectKind::DefenseOvertime:
      return kDefenseOvertime;
    case EffectKind::AttackBoost:
    case EffectKind::DefenseBoost:
      break;
  }
  return kBoost;
}

// The pictures `prefix` + number, from `first` up to the first gap.
std::vector<Sprite> LoadSeries(const std::string& prefix, int first = 1) {
  std::vector<Sprite> series;
  // The condition both loads the picture and tests it. With pictures 1, 2 and 4 present the series
  // holds two, and 4 is not asked for.
  for (int number = first; Sprite picture = LoadPicture(prefix + std::to_string(number));
       ++number) {
    series.push_back(std::move(picture));
  }
  return series;
}

// Turns a picture number into an index. With `first` at 101, number 103 reads series[2]; a number
// below `first` or past the end gives null instead of reading outside the vector.
Sprite Numbered(const std::vector<Sprite>& series, int number, int first = 1) {
  const bool known = number >= first && number - first < std::ssize(series);
  return known ? series[number - first] : nullptr;
}

// Uses find because operator[] would insert an empty picture for an unknown key. An early lookup
// would then leave playerSprites non-empty, and OnGetDataDidFinish would skip FillMaps.
template <typename Key>
Sprite Mapped(const std::map<Key, Sprite>& pictures, Key key) {
  const auto found = pictures.find(key);
  return found == pictures.end() ? nullptr : found->second;
}

// Passes the picture through unchanged, so a caller still has to cope with null after the warning.
Sprite WarnIfMissing(Sprite picture, std::string_view what, int number) {
  if (!picture) LogWarning("Failed getting {} {}", what, number);
  return picture;
}

Sprite OfRarity(const std::vector<Sprite>& series, std::string_view what, int number) {
  return WarnIfMissing(Numbered(series, number), what, number);
}

}  // namespace

// A series is as long as the unbroken run of files found. Magic/101 lands at index 0 of its
// vector, so later lookups there must pass firstMagicId to Numbered as well.
CardImageHelper::CardImageHelper()
    : playerSpritesEditor(LoadSeries("Players/")),
      magicSpritesEditor(LoadSeries("Magic/", firstMagicId)),
      keeperSpritesEditor(LoadSeries("Keepers/")),
      levelBarRarity(LoadSeries("Cards/level_bar_")),
      levelBarUpgrade(RequirePicture("Cards/level_bar_upgrade")),
      rarityBg(LoadSeries("Cards/bg_")),
      rarityBgColors(LoadSeries("Cards/bg_color_")),
      rarityBordersColors(LoadSeries("Cards/border_")),
      rarityLevelFrames(LoadSeries("Cards/level_frame_")),
      rarityMagicBorders(LoadSeries("Cards/magic_border_")),
      boxBgImages(LoadSeries("Boxes/slot_")),
      attackBg(RequirePicture("Cards/attack")),
      defenseBg(RequirePicture("Cards/defense")) {
  // Keeps the order of the paths, so that kHeal, which is 2, finds the third icon.
  for (const char* path : kSkillIconPaths) skillIcons.push_back(RequirePicture(path));
}

void CardImageHelper::OnCreate() {
  GetObject().KeepAcrossScenes();
}

void CardImageHelper::OnEnable() {
  Listen(LoadingEventManager::GetDataDidFinish, &CardImageHelper::OnGetDataDidFinish);
}

// The maps are filled once, by the first event that has a user; one without a user leaves them
// empty for a later try. The finish event goes out in both cases, and after the filling, so its
// listeners can already look pictures up.
void CardImageHelper::OnGetDataDidFinish(bool hasUser) {
  if (hasUser && playerSprites.empty()) FillMaps();
  LoadingEventManager::ImageLoadingDidFinishEvent();
}

void CardImageHelper::FillMaps() {
  for (const CardRef& card : CollectionManager::instance->GetAllPlayers()) {
    // A card without a picture is stored as null, and GetPlayerSprite then warns just as it does
    // for an unknown id.
    playerSprites[card->id] = Numbered(playerSpritesEditor, card->id);
  }
  for (const CardRef& card : CollectionManager::instance->GetAllMagicCards()) {
    // Without firstMagicId, card 101 would be looked up at index 100 instead of 0.
    magicSprites[card->id] = Numbered(magicSpritesEditor, card->id, firstMagicId);
  }
  for (int rarity = 1; rarity <= std::ssize(kRarityTints); ++rarity) {
    rarityColorTints[rarity] = kRarityTints.at(rarity - 1);
  }
  for (int type = 1; type <= kBoxTypes; ++type) {
    boxes[BoxType{type}] = LoadPicture("Boxes/open_anim/box_" + std::to_string(type) + "_1");
  }
  for (int keeper = 1; keeper <= std::ssize(keeperSpritesEditor); ++keeper) {
    keeperSprites[keeper] = Numbered(keeperSpritesEditor, keeper);
  }
}

Sprite CardImageHelper::GetPlayerSprite(int number) {
  return WarnIfMissing(Mapped(playerSprites, number), "player image with id", number);
}

Sprite CardImageHelper::GetMagicImage(int number) {
  return WarnIfMissing(Mapped(magicSprites, number), "magic image with id", number);
}

// Unlike the player and magic lookups, this one and GetBox return null without a warning.
Sprite CardImageHelper::GetKeeperSprite(int number) {
  return Mapped(keeperSprites, number);
}

Sprite CardImageHelper::GetBox(BoxType type) {
  return Mapped(boxes, type);
}

// Gives kClear for a rarity without a tint, and for every rarity until FillMaps has run.
Color CardImageHelper::GetRarityTintColor(Rarity rarity) {
  const auto found = rarityColorTints.find(rarity.number);
  return found == rarityColorTints.end() ? kClear : found->second;
}

// The status value itself is the picture number. The series starts at 1, so a status of value 0
// gives null and a warning.
Sprite CardImageHelper::GetBoxBG(BoxStatus status) {
  const int number = static_cast<int>(status);
  return WarnIfMissing(Numbered(instance->boxBgImages, number), "box bg image with status", number);
}

Sprite CardImageHelper::GetRarityBg(Rarity rarity) {
  return OfRarity(instance->rarityBg, "rarity bar image with id", rarity.number);
}

Sprite CardImageHelper::GetRarityBgColors(Rarity rarity) {
  return OfRarity(instance->rarityBgColors, "rarity bar image with id", rarity.number);
}

Sprite CardImageHelper::GetRarityBorderImages(Rarity rarity) {
  return OfRarity(instance->rarityBordersColors, "rarity border image with id", rarity.number);
}

Sprite CardImageHelper::GetRarityLevelFrameImages(Rarity rarity) {
  return OfRarity(instance->rarityLevelFrames, "rarity level frame image with id", rarity.number);
}

Sprite CardImageHelper::GetRarityMagicBorderImage(Rarity rarity) {
  return OfRarity(instance->rarityMagicBorders, "rarity magic border image with id", rarity.number);
}

// The upgrade number is tested before the series, so a level_bar_5 picture would not be returned
// from here.
Sprite CardImageHelper::GetRarityBar(Rarity rarity) {
  if (rarity.number == kUpgradeBar) return GetRarityBarUpgradeAvailable();
  return OfRarity(instance->levelBarRarity, "rarity bg image with id", rarity.number);
}

Sprite CardImageHelper::GetRarityBarUpgradeAvailable() {
  return instance->levelBarUpgrade;
}

Sprite CardImageHelper::GetStatBgImage(bool isAttack) {
  return isAttack ? instance->attackBg : instance->defenseBg;
}

// More than one effect gives the shared icon without looking at what they are. A missing list
// counts as empty, and a single null effect gives no icon. kNone is static so that the reference
// to it stays valid.
Sprite CardImageHelper::GetSkillIcon(const Skill& skill) {
  static const std::vector<std::shared_ptr<StateEffectBase>> kNone;
  const auto* listed = AreaLinks::Call(AreaLinks::skillEffects, skill);
  const auto& effects = listed ? *listed : kNone;
  if (effects.size() > 1) return instance->skillIcons.at(kSeveralEffects);
  return effects.empty() || !effects.front() ? nullptr : GetEffectIcon(effects.front().get());
}

// GetSkillIcon stops at a null effect before it gets here, so the fallback for null serves direct
// callers.
Sprite CardImageHelper::GetEffectIcon(const StateEffectBase* effect) {
  return instance->skillIcons.at(effect ? IconOf(effect->Kind()) : kBoost);
}

// Loads by name on each call and needs neither `instance` nor the start-up data.
Sprite CardImageHelper::GetCashImage(int id) {
  return LoadPicture("Cash/item_cash_" + std::to_string(id));
}

Sprite CardImageHelper::GetCoinsImage(int id) {
  return LoadPicture("Coins/item_coins_" + std::to_string(id));
}

}  // namespace kv

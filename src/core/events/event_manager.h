// The hub of app-wide occurrences: the user's progress, sections, boxes, scenes and settings.
#pragma once

#include <memory>
#include <vector>

#include "core/cards/card_ref.h"
#include "platform/base/event.h"

namespace kv {

class MenuSection;
class RewardBase;
// An enum class declared without a type is an int underneath, so BoxType can be passed by value
// here without its list of values.
enum class BoxType;

// Each event is paired with a function that raises it and does nothing else, so a caller that
// needs two events must raise both. The events are static inline members: the whole program shares
// one of each, and no source file has to define them.
struct EventManager {
  static inline Event<int> LevelUp;
  // Separate from LevelUp, though it also takes the new level: LevelUpEvent does not raise it.
  static inline Event<int> LevelUpAnim;
  // These carry the user's level, not the division.
  static inline Event<int> DivisionUp;
  static inline Event<int> DivisionDown;
  // The card as it was before its upgrade, and the copies that the upgrade took.
  static inline Event<CardRef, int> LevelUpPlayer;
  // Takes the same arguments as LevelUpPlayer, so the compiler does not notice when one is raised
  // in place of the other.
  static inline Event<CardRef, int> LevelUpMagic;
  static inline Event<MenuSection&> SectionLoaded;
  static inline Event<MenuSection&> SectionUnLoaded;
  static inline Event<> UserInfoUpdated;
  static inline Event<> KeeperUpdated;
  static inline Event<> UserPhotoLoaded;
  static inline Event<> RivalPhotoLoaded;
  static inline Event<int> GoalBoxUpdated;
  static inline Event<> BuyCash;
  static inline Event<> IAPLoadedFromStore;
  // The list comes by reference, so a listener that keeps the rewards for later should copy the
  // shared pointers and not hold on to the list.
  static inline Event<const std::vector<std::shared_ptr<RewardBase>>&, BoxType> OpenBox;
  // Carries nothing, so a listener that needs the rewards at the end has to keep them from
  // OpenBox.
  static inline Event<> OpenBoxDidFinish;
  static inline Event<> VideoSeen;
  static inline Event<> SceneLoadingStarted;
  static inline Event<bool> SoundSettingsChanged;
  static inline Event<bool> EffectsSettingsChanged;
  // The texts of another language have replaced those shown.
  static inline Event<> LanguageChanged;

  static void LevelUpEvent(int newLvl) { LevelUp.Raise(newLvl); }
  static void LevelUpAnimEvent(int newLvl) { LevelUpAnim.Raise(newLvl); }
  static void DivisionUpEvent(int level) { DivisionUp.Raise(level); }
  static void DivisionDownEvent(int level) { DivisionDown.Raise(level); }
  static void LevelUpPlayerEvent(CardRef cd, int amount) { LevelUpPlayer.Raise(cd, amount); }
  static void LevelUpMagicEvent(CardRef cd, int amount) { LevelUpMagic.Raise(cd, amount); }
  static void SectionLoadedEvent(MenuSection& section) { SectionLoaded.Raise(section); }
  static void SectionUnLoadedEvent(MenuSection& section) { SectionUnLoaded.Raise(section); }
  static void UserInfoUpdatedEvent() { UserInfoUpdated.Raise(); }
  static void KeeperUpdatedEvent() { KeeperUpdated.Raise(); }
  static void UserPhotoLoadedEvent() { UserPhotoLoaded.Raise(); }
  static void RivalPhotoLoadedEvent() { RivalPhotoLoaded.Raise(); }
  static void GoalBoxUpdatedEvent(int amount) { GoalBoxUpdated.Raise(amount); }
  static void BuyCashEvent() { BuyCash.Raise(); }
  static void IAPLoadedFromStoreEvent() { IAPLoadedFromStore.Raise(); }
  static void OpenBoxEvent(const std::vector<std::shared_ptr<RewardBase>>& rewards,
                           BoxType rarity) {
    OpenBox.Raise(rewards, rarity);
  }
  static void OpenBoxDidFinishEvent() { OpenBoxDidFinish.Raise(); }
  static void VideoSeenEvent() { VideoSeen.Raise(); }
  static void SceneLoadingStartedEvent() { SceneLoadingStarted.Raise(); }
  static void SoundSettingsChangedEvent(bool active) { SoundSettingsChanged.Raise(active); }
  static void EffectsSettingsChangedEvent(bool active) { EffectsSettingsChanged.Raise(active); }
  static void LanguageChangedEvent() { LanguageChanged.Raise(); }
};

}  // namespace kv

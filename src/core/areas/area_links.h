// What core and the lower areas ask of the areas above them, which fill these in as they start.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/cards/card_ref.h"

namespace kv {

class Json;
struct BoxData;
class Skill;
class StateEffectBase;

// An area is compiled before those above it and knows none of them, so each area links its own
// entries from the file of the thing that they call, as the program starts. An entry that no area
// filled in does nothing, as in a test of core alone. Where a lower area only tells of something,
// it raises an event of a hub instead.
struct AreaLinks {
  // The match builds and reads a card's skills, which it alone understands.
  static inline std::shared_ptr<Skill> (*readSkill)(const Json& skills) = nullptr;
  static inline void (*setSkillHolder)(Skill& skill, const CardRef& holder) = nullptr;
  static inline const std::vector<std::shared_ptr<StateEffectBase>>* (*skillEffects)(
      const Skill& skill) = nullptr;
  // The level of the match's rival, which its goalkeeper grows with.
  static inline int* (*rivalLevel)() = nullptr;
  static inline void (*cancelOpponentSearch)() = nullptr;
  static inline void (*startRealtime)() = nullptr;

  // The home area's keepers, divisions, seasons and settings.
  static inline int (*selectedKeeper)() = nullptr;
  static inline void (*readDivisions)(const Json& divisions) = nullptr;
  static inline void (*showHeaderRewards)(const Json& header) = nullptr;
  static inline void (*readSeasonRanking)(const Json& ranking) = nullptr;
  static inline void (*socialAccountLinked)() = nullptr;
  static inline bool (*lineupTutorialDue)() = nullptr;

  // The lineup's tutorial, when the lineup section comes in.
  static inline void (*startLineupTutorial)() = nullptr;

  // The clubs' chat and friendly matches.
  static inline int (*clubMessageCount)() = nullptr;
  static inline void (*abandonFriendlyMatch)() = nullptr;
  static inline void (*forgetClub)() = nullptr;

  // The rewarded videos of the home screen.
  static inline bool (*rewardedVideoPaysCash)() = nullptr;
  static inline void (*closeRewardedVideos)() = nullptr;

  // What follows a video, and the reminders of boxes, for the outside services.
  static inline void (*reduceBoxTimeWithVideo)() = nullptr;
  static inline void (*refreshShopWithVideo)() = nullptr;
  static inline void (*doubleMatchRewardWithVideo)() = nullptr;
  static inline bool (*boxWaitsForUnlock)() = nullptr;

  // The boxes and the shop that a match's result rebuilds.
  static inline bool (*boxesReady)() = nullptr;
  static inline void (*buildBoxes)(const Json& boxes) = nullptr;
  static inline std::shared_ptr<BoxData> (*boxById)(int id) = nullptr;
  static inline void (*setShopData)(const Json& shop) = nullptr;

  // The friendly matches of the clubs and of the home screen, for the match and the clubs.
  static inline void (*deleteClubMatch)(int inviterId) = nullptr;
  static inline void (*forgetFriendlyMatch)() = nullptr;
  static inline int (*privateMatchOwnerId)() = nullptr;
  // False when there is no home screen to open the room.
  static inline bool (*createPrivateGame)(int ownerId) = nullptr;
  static inline void (*joinPrivateGame)(int ownerId) = nullptr;

  // The home screen's header, divisions and season, and whether the lineup's tutorial runs, for
  // the areas below them.
  static inline void (*goToBuyCash)() = nullptr;
  static inline void (*openDivisionPlayerInfo)(const CardRef& card) = nullptr;
  static inline void (*closeSeasonReward)() = nullptr;
  static inline bool (*lineupTutorialInProgress)() = nullptr;

  // Fills in an entry, as a constant's initialiser in the file of what it calls.
  template <typename Entry>
  static bool Link(Entry& entry, std::type_identity_t<Entry> value) {
    entry = value;
    return true;
  }

  // Calls an entry when an area filled it in.
  template <typename Result, typename... Params, typename... Args>
  static Result Call(Result (*entry)(Params...), Args&&... args) {
    if (entry) return entry(std::forward<Args>(args)...);
    if constexpr (!std::is_void_v<Result>) return Result{};
  }
};

}  // namespace kv

// What core asks of the areas built on it, which fill these in as the program starts.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/cards/card_ref.h"

namespace kv {

class Json;
class Skill;
class StateEffectBase;

// Core is compiled before the areas and knows none of them, so each area links its own entries
// from the file of the thing that they call, as the program starts. An entry that no area filled
// in does nothing, as in a test of core alone.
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

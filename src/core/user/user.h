// The process-wide record of the signed-in user.
#pragma once

#include <string>
#include <vector>

#include "core/user/keeper_data.h"

namespace kv {

class Json;

class User {
public:
  // Builds the record from the "usuario" object of a start-up reply. Like UpdateHeaderData, it
  // throws ParseError at a missing required number and keeps what it read before.
  static void Init(const Json& data);

  // Refreshes the record from a "userHeader" object, which may be absent. The caller decides when
  // the header is redrawn, since some amounts first fly into it.
  static void UpdateHeaderData(const Json& data);

  // Splits `experience`, which must hold the total, into the level and the points inside it.
  static void CalculateLvl();
  static int GetRivalLevelFromExp(int exp);

  // For the home screen's animations, which take a credited amount off and add it back in pieces.
  static void AddCoins(int amount);
  static void AddCash(int amount);
  static void AddStar(int amount);
  static void AddBall(int amount);
  static void AddExperience(int amount);

  static void LevelUp();

  // Goes up whenever the backend's values replace the record's.
  static inline int refreshCount = 0;

  static inline int id = 0;
  static inline std::string name;
  static inline std::string idFB;  // The linked social account; "" or "0" when there is none.
  static inline std::string deviceToken;

  static inline int coins = 0;  // The premium currency.
  static inline int cash = 0;   // The earned currency.
  static inline int stars = 0;
  static inline int goals = 0;  // Toward the goal box.

  static inline int experience = 0;  // Inside the current level.
  static inline int userLevel = 0;
  static inline int nextLevelExp = 0;
  static inline bool shouldLvlUp = false;  // A level-up waits to be announced.
  static inline KeeperData keeper;

  static inline int userDivision = 0;  // From 9, where everyone starts, up to 1.
  static inline int nextStarLevel = 0;
  static inline std::vector<int> starPoints;
  static inline bool shouldDivUp = false;  // A promotion waits for its animation.

  static inline int myRank = 0;
  static inline int nextStarRank = 0;
  static inline int divisionTimer = 0;             // Seconds of the season that were left...
  static inline float divisionTimerStartedAt = 0;  // ...at this real time since the start.

private:
  static void ReadSeason(const Json& season);
  static void SplitExperience();
  static void CarryExperience();
  static void AnnounceDivisionChange(int previousDivision);
};

}  // namespace kv

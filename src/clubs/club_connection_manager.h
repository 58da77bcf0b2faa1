// Owns the user's club state for the whole run.
#pragma once

#include <memory>
#include <string_view>

#include "clubs/clan_data.h"
#include "platform/data/json.h"
#include "platform/scene/component.h"

namespace kv {

class ClubServices;

class ClubConnectionManager : public Component {
public:
  // Preferences: the club last seen, and whether a request to join waits for its captain.
  static constexpr std::string_view kClubIdKey = "clan_id";
  static constexpr std::string_view kPendingJoinKey = "CheckForJoinClub";

  static inline Handle<ClubConnectionManager> instance;
  static inline std::shared_ptr<ClanData> clanData;  // Empty outside a club.
  static inline Json dataRaw;                        // The last club node given to Init.
  static inline bool checkForJoin = false;

  void OnCreate() override;
  // Starts the two polls, which run for as long as the game does.
  void OnStart() override;

  static Handle<ClubConnectionManager> GetInstance();

  // Takes a club node with its messages. One without an id leaves the record as it is.
  static void Init(const Json& dataRawParam);
  static void OnGetMessages(const Json& messages);

  // Each tells the user, once, of something that happened while the club screen was not looked at.
  static void CheckIfJoinedClan();
  static void CheckIfKickedFromClan();
  static void CheckIfReceivedCards();

  static void SetJoinPending(bool pending);
  // Does nothing outside the home scene.
  static void LoadChatSection();

  // Leaves nothing of the club to the next account on this device.
  static void ForgetClub();

private:
  Routine GetMessagesRoutine();
  Routine CheckIfAcceptedRoutine();

  Handle<ClubServices> services_;
};

}  // namespace kv

// The record of the club that the user belongs to.
#pragma once

#include <string>

namespace kv {

class Json;

struct ClanData {
  // Throws ParseError when the node lacks its "id" or "total_stars".
  explicit ClanData(const Json& node);

  // These go below 0 once the time is up.
  float DonationSecondsLeft() const;
  float EventSecondsLeft() const;
  void RestartDonationTimer(int seconds);

  int id = 0;
  std::string name;
  int stars = 0;
  int donationsWeek = 0;
  std::string members;
  bool canJoin = false;

  // Until the user may ask for a card again, counted from a real time; 0 when that is now.
  int donationTimer = 0;
  float donationTimerStartedAt = 0;

  int eventId = 0;
  std::string eventName;
  std::string eventButtonImageURL;
  int eventTimer = 0;  // 0 when no event runs.
  float eventTimerStartedAt = 0;
};

}  // namespace kv

/*
 * Copies a club node from the server into a record and works out how long its two timers still
 * run. Each timer is a length in seconds plus the local real time at which it was taken, so
 * nothing has to count down.
 */
#include "clubs/clan_data.h"

#include "platform/base/time.h"
#include "platform/data/json.h"

namespace kv {
namespace {

// 300 seconds taken at 1000 leave 180 at 1120 and -20 at 1320.
float SecondsLeft(int seconds, float startedAt) {
  return static_cast<float>(seconds) - (Time::RealNow() - startedAt);
}

}  // namespace

ClanData::ClanData(const Json& node)
    : id(node["id"].RequiredInt()),
      name(node["nombre"].Text()),
      stars(node["total_stars"].RequiredInt()),
      donationsWeek(node["donations"].Int()),
      members(node["num_members"].Text()),
      canJoin(node["can_join"].Bool()),
      donationTimer(node["donation_timer"].Int()),
      donationTimerStartedAt(Time::RealNow()),
      eventId(node["event"]["id"].Int()),
      eventName(node["event"]["nombre"].Text()),
      eventButtonImageURL(node["event"]["img_button"].Text()),
      eventTimer(node["event"]["timer"].Int()),
      eventTimerStartedAt(Time::RealNow()) {}

float ClanData::DonationSecondsLeft() const {
  return SecondsLeft(donationTimer, donationTimerStartedAt);
}

float ClanData::EventSecondsLeft() const {
  return SecondsLeft(eventTimer, eventTimerStartedAt);
}

void ClanData::RestartDonationTimer(int seconds) {
  // The length and its start must change together, or the new length would be counted from the old
  // start.
  donationTimer = seconds;
  donationTimerStartedAt = Time::RealNow();
}

}  // namespace kv

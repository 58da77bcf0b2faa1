// Clubs and their chat as plain values: who may join, ask and donate, and the weekly event.
#pragma once

#include <array>
#include <string>

#include "server/backend/rules/world.h"

namespace kv::server {

// What a club may ask of its members.
inline constexpr std::array kClubStarSteps{0, 100, 300, 500, 700, 1000, 1300, 1500, 2000};

struct Club {
  int id = 0;
  std::string name;
  std::string description;
  bool isOpen = true;
  int neededStars = 0;
  int captainId = 0;
  // Over its members.
  int memberCount = 0;
  int totalStars = 0;
};

enum class MessageKind {
  Text = 1,
  Request = 2,
  JoinRequest = 3,
  JoinMessage = 4,
  LeaveMessage = 5,
  ReplayMessage = 7,
  MatchRequest = 8,
};

struct ClubMessage {
  int id = 0;
  int clubId = 0;
  MessageKind kind = MessageKind::Text;
  int userId = 0;
  Time time = 0;
  std::string text;
  // Of a request.
  int cardId = 0;
  int received = 0;
  int wanted = 0;
  // A deleted message is kept, so that games which still show it can be told.
  bool deleted = false;
};

// Refuses a user who is below the clubs' division or cannot pay.
void PayForFounding(Account& founder, const World& world);

bool HasRoom(const Club& club, const Content& content);
// For a user who is in no club. A closed club's captain still has to agree.
bool Admits(const Club& club, const Account& user, const Content& content);

// Refuses a card that is too rare to be asked for.
const DonationTerms& TermsFor(const Card& card, const Content& content);
bool CanDonate(const Account& donor, const ClubMessage& request);
// Moves one copy and rewards the donor, and gives the reward as it was credited, which the caps
// may make less than the terms.
DonationTerms Donate(Account& donor, Account& receiver, ClubMessage& request,
                     const Content& content);

// Donations and the event's goals are counted by weeks, which start on Mondays in UTC.
int WeekAt(Time moment);
Time EndOfWeek(int week);
int EventPrize(int position, int goals, const Content& content);

}  // namespace kv::server

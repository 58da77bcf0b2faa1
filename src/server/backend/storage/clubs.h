// The clubs, their members, and what members have given and been given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/backend/rules/clubs.h"

namespace kv::server {

class Database;

struct ClubMember {
  int userId = 0;
  std::string name;
  int stars = 0;
  int experience = 0;
  int donations = 0;  // In the week that was asked for.
};

// Copies that are already credited and still have to be announced.
struct DonatedCards {
  int cardId = 0;
  int copies = 0;
  std::vector<std::string> donors;
};

// A user's club, as far as its chat is concerned.
struct Membership {
  int clubId = 0;
  int captainId = 0;
  int totalStars = 0;
};

class Clubs {
public:
  explicit Clubs(Database& database) : database_(database) {}

  std::optional<Club> Find(int clubId);
  std::optional<Club> OfUser(int userId);
  // In one query, as every poll of the chat asks for it.
  std::optional<Membership> MembershipOf(int userId);
  // Those whose name contains `part` in any letter case, the strongest first.
  std::vector<Club> Search(const std::string& part, int most);

  // Without members yet. Gives its id.
  int Add(const Club& club);
  void Remove(int clubId);
  void SetCaptain(int clubId, int userId);

  // By stars.
  std::vector<ClubMember> Members(int clubId, int week);
  void AddMember(int clubId, int userId);
  void RemoveMember(int userId);

  // The cooldown belongs to the user, so changing clubs does not end it.
  Time NextRequestAt(int userId);
  void SetNextRequestAt(int userId, Time moment);

  void RecordDonation(int donorId, const ClubMessage& request, int week);
  // The unannounced copies of one card, which are then forgotten.
  std::optional<DonatedCards> TakeDonatedCards(int userId);

private:
  Database& database_;
};

}  // namespace kv::server

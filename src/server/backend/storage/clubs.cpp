/*
 * Stores clubs, their members, request cooldowns and donations, with the rules left to the
 * callers. Find, OfUser and Search share ReadClubs, which works out a club's member count and
 * total stars from the member rows at each call, so no stored total has to be kept up to date.
 * Donations are counted by week for the donor, and also kept per card for the receiver until
 * TakeDonatedCards hands them over.
 */
#include "server/backend/storage/clubs.h"

#include <fmt/core.h>
#include <utf8proc.h>

#include "server/backend/storage/database.h"

namespace kv::server {
namespace {

// SQLite folds the case of ASCII letters only.
std::string SearchForm(const std::string& name) {
  // The library allocates the result with malloc, so it is released with free. It gives null for
  // text that is not valid UTF-8, and the name is then used as it stands.
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> folded(
      utf8proc_NFKC_Casefold(reinterpret_cast<const utf8proc_uint8_t*>(name.c_str())), &std::free);
  return folded ? reinterpret_cast<const char*>(folded.get()) : name;
}

// The left joins keep a club that has no members yet. Its one joined row holds NULLs, so
// count(u.id) gives 0 where count(*) would give 1, and coalesce turns the missing sum into 0.
// Clubs with equal totals are ordered by id, which keeps the list stable.
template <typename Key>
std::vector<Club> ReadClubs(Database& database, const char* condition, const Key& key, int most) {
  const std::string sql = fmt::format(
      "SELECT c.id, c.name, description, is_open, needed_stars, captain_id, count(u.id),"
      " coalesce(sum(u.stars), 0) AS total FROM clubs c"
      " LEFT JOIN club_members m ON m.club_id = c.id LEFT JOIN users u ON u.id = m.user_id"
      " WHERE {} GROUP BY c.id ORDER BY total DESC, c.id LIMIT ?",
      condition);
  std::vector<Club> clubs;
  Club club;
  database.ForEach(
      std::tie(club.id, club.name, club.description, club.isOpen, club.neededStars, club.captainId,
               club.memberCount, club.totalStars),
      [&] { clubs.push_back(club); }, sql.c_str(), key, most);
  return clubs;
}

}  // namespace

std::optional<Club> Clubs::Find(int clubId) {
  const auto found = ReadClubs(database_, "c.id = ?", clubId, 1);
  return found.empty() ? std::nullopt : std::optional(found.front());
}

std::optional<Club> Clubs::OfUser(int userId) {
  const auto id =
      database_.Value<int>("SELECT club_id FROM club_members WHERE user_id = ?", userId);
  return id ? Find(*id) : std::nullopt;
}

// The outer query picks only the user's own member row, so the stars of the whole club are summed
// in a subquery.
std::optional<Membership> Clubs::MembershipOf(int userId) {
  Membership membership;
  const bool found = database_.ReadInto(
      std::tie(membership.clubId, membership.captainId, membership.totalStars),
      "SELECT c.id, captain_id, (SELECT coalesce(sum(u.stars), 0) FROM club_members m"
      "   JOIN users u ON u.id = m.user_id WHERE m.club_id = c.id)"
      " FROM club_members own JOIN clubs c ON c.id = own.club_id WHERE own.user_id = ?",
      userId);
  return found ? std::optional(membership) : std::nullopt;
}

// The part is folded just as Add folds the stored name, or the two would not match. Unlike LIKE,
// instr gives % and _ no special meaning. An empty part matches every club, up to `most`.
std::vector<Club> Clubs::Search(const std::string& part, int most) {
  return ReadClubs(database_, "instr(search_name, ?) > 0", SearchForm(part), most);
}

int Clubs::Add(const Club& club) {
  return database_.Insert("INSERT INTO clubs VALUES (NULL, ?, ?, ?, ?, ?, ?)", club.name,
                          SearchForm(club.name), club.description, club.isOpen, club.neededStars,
                          club.captainId);
}

void Clubs::Remove(int clubId) {
  database_.Run("DELETE FROM clubs WHERE id = ?", clubId);
}

void Clubs::SetCaptain(int clubId, int userId) {
  database_.Run("UPDATE clubs SET captain_id = ? WHERE id = ?", userId, clubId);
}

// Donations from any other week show as 0, so nothing has to reset the counts when a week begins.
std::vector<ClubMember> Clubs::Members(int clubId, int week) {
  std::vector<ClubMember> members;
  ClubMember member;
  database_.ForEach(
      std::tie(member.userId, member.name, member.stars, member.experience, member.donations),
      [&] { members.push_back(member); },
      "SELECT id, name, stars, experience, iif(week = ?, donations, 0)"
      " FROM club_members JOIN users ON id = user_id WHERE club_id = ? ORDER BY stars DESC, id",
      week, clubId);
  return members;
}

void Clubs::AddMember(int clubId, int userId) {
  database_.Run("INSERT INTO club_members (user_id, club_id) VALUES (?, ?)", userId, clubId);
}

void Clubs::RemoveMember(int userId) {
  database_.Run("DELETE FROM club_members WHERE user_id = ?", userId);
}

// Gives 0, a moment long past, for a user who has no cooldown on record.
Time Clubs::NextRequestAt(int userId) {
  return database_.Value<Time>("SELECT ends_at FROM request_cooldowns WHERE user_id = ?", userId)
      .value_or(0);
}

void Clubs::SetNextRequestAt(int userId, Time moment) {
  database_.Run("REPLACE INTO request_cooldowns VALUES (?, ?)", userId, moment);
}

// The count starts over with the first gift of a new week: a donor with 3 in week 10 gets 4 for
// another in week 10, but 1 for one in week 11. Both assignments see the row as it was, so the
// comparison still uses the old week.
void Clubs::RecordDonation(int donorId, const ClubMessage& request, int week) {
  database_.Run(
      "UPDATE club_members SET donations = iif(week = ?1, donations, 0) + 1, week = ?1"
      " WHERE user_id = ?2",
      week, donorId);
  // One row for each receiver, card and donor, so repeated gifts add up in it and the donor is
  // named once.
  database_.Run(
      "INSERT INTO donated_cards VALUES (?, ?, ?, 1) ON CONFLICT DO UPDATE SET copies = copies + 1",
      request.userId, request.cardId, donorId);
}

std::optional<DonatedCards> Clubs::TakeDonatedCards(int userId) {
  // The earliest gift, found through the user's part of the primary key: ordering by rowid would
  // sort a copy of it, and every chat poll asks.
  const auto cardId = database_.Value<int>(
      "SELECT card_id FROM donated_cards"
      " WHERE rowid = (SELECT min(rowid) FROM donated_cards WHERE user_id = ?)",
      userId);
  // Nothing is waiting. Otherwise one card is handled, and the user's other cards wait for later
  // calls.
  if (!cardId) return std::nullopt;
  DonatedCards cards{.cardId = *cardId};
  // Donors come in the order of their first gifts. If one gave 2 copies and another 1, the result
  // has two names and 3 copies.
  for (const auto& [donor, copies] : database_.Rows<std::string, int>(
           "SELECT name, copies FROM donated_cards d JOIN users ON id = donor_id"
           " WHERE user_id = ? AND card_id = ? ORDER BY d.rowid",
           userId, *cardId)) {
    cards.donors.push_back(donor);
    cards.copies += copies;
  }
  // Forgets all the rows that were just added up, so the same copies are not announced twice.
  database_.Run("DELETE FROM donated_cards WHERE user_id = ? AND card_id = ?", userId, *cardId);
  return cards;
}

}  // namespace kv::server

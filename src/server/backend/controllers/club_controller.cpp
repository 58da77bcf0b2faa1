// Club: founding, finding, joining and leaving. The chat's actions have a file of their own.
#include "server/backend/controllers/club_desk.h"
#include "server/backend/controllers/controllers.h"
#include "server/backend/replies/header.h"

namespace kv::server {
namespace {

constexpr TextLimits kName{.least = 3, .most = 20, .shown = true};
// An empty search text is allowed, and nothing longer than the longest possible name is.
constexpr TextLimits kSearchText{0, kName.most};
constexpr TextLimits kDescription{.most = 120, .shown = true};
constexpr int kSearchResults = 50;

Club RequireClub(ClubDesk& desk, int clubId) {
  const auto club = desk.clubs.Find(clubId);
  Require(club.has_value(), "there is no such club");
  return *club;
}

// The club comes from the sender's membership and not from the form, so a captain can act only on
// their own club.
Club CaptainedClub(ClubDesk& desk) {
  Club club = desk.OwnClub();
  Require(club.captainId == desk.user.id, "only the captain may do that");
  return club;
}

// The one place where a membership begins. The user's waiting join requests are withdrawn without
// naming a club, so none is left for another captain to answer.
void Enrol(ClubDesk& desk, int clubId, int userId) {
  Require(!desk.clubs.OfUser(userId), "the user is in a club already");
  desk.clubs.AddMember(clubId, userId);
  desk.chat.WithdrawJoinRequests(userId);
}

void Admit(ClubDesk& desk, const Club& club, int userId) {
  Enrol(desk, club.id, userId);
  // Founding goes through Enrol directly, so a new club does not start with a join message from
  // its founder.
  desk.Post(club, userId, {.kind = MessageKind::JoinMessage});
}

// Serves both kicking and leaving. The open card request and match invitation go with the member,
// since club mates could otherwise still answer them.
void Dismiss(ClubDesk& desk, const Club& club, int userId) {
  desk.clubs.RemoveMember(userId);
  desk.chat.Withdraw(club.id, userId, MessageKind::Request);
  desk.chat.Withdraw(club.id, userId, MessageKind::MatchRequest);
  // Post takes the club from its argument and looks up no membership, so it still works after the
  // removal.
  desk.Post(club, userId, {.kind = MessageKind::LeaveMessage});
}

Json CreateClub(Request& request) {
  ClubDesk desk(request);
  const Club club{.name = request.form.Text("name", kName),
                  .description = request.form.Text("desc", kDescription),
                  .isOpen = request.form.Int("is_open", 0, 1) == 1,
                  .neededStars = request.form.Int("stars"),
                  .captainId = desk.user.id};
  // Only the listed steps are accepted, and this is checked before the user pays.
  Require(std::ranges::count(kClubStarSteps, club.neededStars) > 0, "no such star requirement");
  PayForFounding(desk.user, desk.world);
  // Add yields the id of the new club, which Enrol needs to make the founder its first member.
  Enrol(desk, desk.clubs.Add(club), desk.user.id);
  return ClubReply(
      {{"club", desk.write.Node()}, {"userHeader", HeaderJson(desk.user, desk.world)}});
}

Json SearchClub(Request& request) {
  ClubDesk desk(request);
  const std::string part = request.form.Text("name", kSearchText);
  return ClubReply(desk.write.SearchResults(desk.clubs.Search(part, kSearchResults)));
}

// The game tells that a request is waiting from the club's node being empty.
Json JoinClub(Request& request) {
  ClubDesk desk(request);
  const Club club = RequireClub(desk, request.form.Int("id_club"));
  // Enrol checks this too, but a request to a closed club never gets that far.
  Require(!desk.clubs.OfUser(desk.user.id), "the user is in a club already");
  Require(Admits(club, desk.user, desk.world.content), "the club is full or asks for more stars");
  if (club.isOpen) {
    Admit(desk, club, desk.user.id);
  } else if (!desk.chat.FindOpen(club.id, desk.user.id, MessageKind::JoinRequest)) {
    // Posted only if no request is open, so asking twice leaves one message in the chat.
    desk.Post(club, desk.user.id, {.kind = MessageKind::JoinRequest});
  }
  return ClubReply({{"club", desk.write.Node()}});
}

// Does not go through OwnClub, so a user without a club is not refused here.
Json GetClubData(Request& request) {
  return ClubReply(ClubDesk(request).write.Node());
}

// Accepting and rejecting both start here. The request is used up by this call, so a second answer
// to the same one is refused.
Club TakeJoinRequest(ClubDesk& desk, int applicantId) {
  Club club = CaptainedClub(desk);
  Require(desk.chat.Withdraw(club.id, applicantId, MessageKind::JoinRequest).has_value(),
          "the user has not asked to join");
  return club;
}

Json AcceptMember(Request& request) {
  ClubDesk desk(request);
  const int applicantId = request.form.Int("id_user");
  const Club club = TakeJoinRequest(desk, applicantId);
  // A request that can no longer be granted is refused, and goes all the same: kept, it would stay
  // in the captain's chat with buttons that could never work.
  if (!HasRoom(club, desk.world.content) || desk.clubs.OfUser(applicantId)) {
    return {{"status", StatusCode::ErrorWithCustomMessage}};
  }
  // Room and membership were checked again, but not the stars: those are compared only in
  // JoinClub, and the captain's consent decides here.
  Admit(desk, club, applicantId);
  return {};
}

Json RejectMember(Request& request) {
  ClubDesk desk(request);
  // Withdrawing the request is all that a rejection does, so the returned club is not needed.
  TakeJoinRequest(desk, request.form.Int("id_user"));
  return {};
}

Json KickMember(Request& request) {
  ClubDesk desk(request);
  const int memberId = request.form.Int("id_user");
  const Club club = CaptainedClub(desk);
  const auto theirs = desk.clubs.OfUser(memberId);
  // The captain cannot be kicked, which would leave the club with a captain who is no member. The
  // test of theirs has to stand before its id is read.
  Require(memberId != desk.user.id && theirs && theirs->id == club.id, "no such club mate");
  Dismiss(desk, club, memberId);
  // The club is read again, because the copy above dates from before the dismissal.
  return ClubReply({{"clubInfo", desk.write.Info(desk.OwnClub())}, {"club", desk.write.Node()}});
}

Json LeaveClub(Request& request) {
  ClubDesk desk(request);
  const int clubId = request.form.Int("id_club");
  const Club club = desk.OwnClub();
  // The posted id only confirms which club the user means to leave; a game with an outdated club
  // is refused.
  Require(club.id == clubId, "the user is in another club");
  Dismiss(desk, club, desk.user.id);
  // Listed after the dismissal, so the leaver is not among them. If captain 7 leaves members 9 and
  // 12 behind, whichever of the two is listed first becomes captain; if nobody is left, the club
  // is removed.
  const auto others = desk.clubs.Members(club.id, WeekAt(desk.world.now));
  if (others.empty()) {
    desk.clubs.Remove(club.id);
  } else if (club.captainId == desk.user.id) {
    desk.clubs.SetCaptain(club.id, others.front().userId);
  }
  return {};
}

// Works for any existing club, since the sender's own membership is not asked for.
Json GetClubInfo(Request& request) {
  ClubDesk desk(request);
  return ClubReply(desk.write.Info(RequireClub(desk, request.form.Int("id_club"))));
}

// A game that has run across the end of a week still has the old id; it gets the current event.
Json GetEventInfo(Request& request) {
  ClubDesk desk(request);
  request.form.Int("id_event");
  // Called only to refuse a user who is in no club; the result is not needed.
  desk.OwnClub();
  return ClubReply(desk.write.Event());
}

}  // namespace

Actions ClubActions() {
  Actions actions{
      {protocol::club::kCreateClub, CreateClub},     {protocol::club::kSearchClub, SearchClub},
      {protocol::club::kJoinClub, JoinClub},         {protocol::club::kGetClubData, GetClubData},
      {protocol::club::kAcceptMember, AcceptMember}, {protocol::club::kRejectMember, RejectMember},
      {protocol::club::kKickMember, KickMember},     {protocol::club::kLeaveClub, LeaveClub},
      {protocol::club::kGetClubInfo, GetClubInfo},   {protocol::club::kGetEventInfo, GetEventInfo},
  };
  std::ranges::copy(ClubChatActions(), std::back_inserter(actions));
  return actions;
}

}  // namespace kv::server

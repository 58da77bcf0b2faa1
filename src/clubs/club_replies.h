// What the replies to ClubServices do. A step whose screen or record is gone is skipped, since a
// reply can arrive during a match or after the user has lost the club.
#pragma once

namespace kv {
class Json;
}

// `club` is a reply's "Club" member, and `response` a whole reply.
namespace kv::club_replies {

void CreateClubCB(const Json& club);
void SearchClubCB(const Json& club);
void JoinClubCB(const Json& club);
void CheckIfJoinedCB(const Json& club);
// Of accepting and of rejecting.
void AnswerRequestCB(int messageId);
void KickMemberCB(const Json& club);
void LeaveClubCB(const Json& club);

void GetClanInfoCB(const Json& club);
void GetClanEventInfoCB(const Json& club);
// The club box has no backend, so this shows a fixed sample whatever it is given.
void GetClanBoxInfoCB(const Json& response);

void GetMessagesCB(const Json& response);
void SendTextMessageCB(const Json& club);
void RequestCardCB(const Json& club);
void DonateCardCB(const Json& club);
void SendReplayCB(const Json& club);
void ViewReplayCB(const Json& club);
void SendMatchCB(const Json& club);
void DeleteMatchCB(const Json& club);

}  // namespace kv::club_replies

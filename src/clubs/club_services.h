// The client of the backend's "Club" controller. club_replies.h has what its replies do.
#pragma once

#include <string>

#include "core/cards/card_data.h"
#include "core/services/services.h"

namespace kv {

// There is one, which survives scene changes: Find<ClubServices>().
class ClubServices : public Services {
public:
  bool isRequestInProgress = false;  // Of GetMessages.

  // Membership.
  void CreateClub(const std::string& name, const std::string& desc, int isOpen, int numStars);
  void SearchClub(const std::string& name);
  void JoinClub(int id_club);
  void CheckIfJoined();
  void AcceptRequest(int id_user, int id_message);
  void RejectRequest(int id_user, int id_message);
  void KickMember(int id_member);
  void LeaveClub(int id);

  // The pop-ups.
  void GetClanInfo(int id);
  void GetClanEventInfo(int idEvent);
  void GetClanBoxInfo();

  // The chat. GetMessages does nothing while its last request is in flight.
  void GetMessages();
  void SendTextMessage(const std::string& text);
  void RequestCard(int id_card, CardType type);
  void DonateCard(int idCard, int idUser, CardType type);
  void SendReplay(const std::string& replayData);
  void ViewReplay(int id);
  void SendMatch();
  // Withdraws that user's invitation to a friendly match.
  void DeleteMatch(int userId);

private:
  // `completion` runs only for a reply with the status Ok, and gets its "Club" member.
  void Post(protocol::Endpoint action, Form form, Completion completion);
};

}  // namespace kv

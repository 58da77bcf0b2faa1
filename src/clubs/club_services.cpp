/*
 * Turns each club action into a form and a request to the backend, and hands the reply to the
 * matching function of club_replies. Most actions go through Post, which drops a reply whose
 * status is not Ok. The search, event, box and message calls use GetService directly, with no
 * status check here. Callers get nothing back, so a result shows only through what the reply
 * functions do. The one piece of state is isRequestInProgress, which keeps two runs of GetMessages
 * from overlapping.
 */
#include "clubs/club_services.h"

#include "clubs/club_replies.h"
#include "core/areas/area_links.h"
#include "core/user/user.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

// The controller's replies hold their body under its name.
constexpr std::string_view kController = protocol::club::kController;

// The type travels as the enumeration's number, so renumbering CardType would change what the
// server is sent.
Form CardForm(int id, CardType type) {
  return Form().AddField("id_card", id).AddField("card_type", static_cast<int>(type));
}

}  // namespace

using namespace club_replies;

// The completion is captured by value, because the reply comes after this call has returned.
void ClubServices::Post(protocol::Endpoint action, Form form, Completion completion) {
  GetService(action, std::move(form), [completion](const Json& response) {
    if (HasStatus(response, StatusCode::Ok)) completion(response[kController]);
  });
}

void ClubServices::CreateClub(const std::string& name, const std::string& desc, int isOpen,
                              int numStars) {
  Form form;
  form.AddField("name", name).AddField("desc", desc);
  form.AddField("is_open", isOpen).AddField("stars", numStars);
  Post(protocol::club::kCreateClub, form, CreateClubCB);
}

// An empty name asks for the list without a filter, which is how
// ClanSearchManager::RefreshClanList uses it.
void ClubServices::SearchClub(const std::string& name) {
  GetService(protocol::club::kSearchClub, Form().AddField("name", name),
             [](const Json& response) { SearchClubCB(response[kController]); });
}

void ClubServices::JoinClub(int id_club) {
  Post(protocol::club::kJoinClub, Form().AddField("id_club", id_club), JoinClubCB);
}

void ClubServices::CheckIfJoined() {
  Post(protocol::club::kGetClubData, {}, CheckIfJoinedCB);
}

// The message id is not sent. It is kept for the reply, so that AnswerRequestCB knows which
// request in the chat was answered.
void ClubServices::AcceptRequest(int id_user, int id_message) {
  Post(protocol::club::kAcceptMember, Form().AddField("id_user", id_user),
       [id_message](const Json&) { AnswerRequestCB(id_message); });
}

void ClubServices::RejectRequest(int id_user, int id_message) {
  Post(protocol::club::kRejectMember, Form().AddField("id_user", id_user),
       [id_message](const Json&) { AnswerRequestCB(id_message); });
}

void ClubServices::KickMember(int id_member) {
  Post(protocol::club::kKickMember, Form().AddField("id_user", id_member), KickMemberCB);
}

void ClubServices::LeaveClub(int id) {
  Post(protocol::club::kLeaveClub, Form().AddField("id_club", id), LeaveClubCB);
}

void ClubServices::GetClanInfo(int id) {
  Post(protocol::club::kGetClubInfo, Form().AddField("id_club", id), GetClanInfoCB);
}

void ClubServices::GetClanEventInfo(int idEvent) {
  GetService(protocol::club::kGetEventInfo, Form().AddField("id_event", idEvent),
             [](const Json& response) { GetClanEventInfoCB(response[kController]); });
}

void ClubServices::GetClanBoxInfo() {
  GetService(protocol::club::kGetClanBoxInfo, {}, GetClanBoxInfoCB);
}

void ClubServices::GetMessages() {
  // Tests and sets the flag in one step: the first call finds false and goes on, and a second one
  // before the end of that request finds true and returns.
  if (std::exchange(isRequestInProgress, true)) return;
  // A reply that comes after a log-out, or after another account has signed in, is the old
  // account's: its gift is in that account on the server all the same, and its chat and its notices
  // would be shown to the wrong player.
  const auto ofThisSession = [account = User::id](const Json& response) {
    // The ticket test catches a log-out even if User::id still has its old value, and the id test
    // catches a sign-in by someone else.
    if (!userTicket.empty() && User::id == account) GetMessagesCB(response);
  };
  // The flag is cleared in this separate callback, not in the reply handler, so a reply dropped as
  // another account's does not block later calls. The handle is tested because the service may be
  // gone by then.
  GetService(protocol::club::kGetMessages, {}, ofThisSession, [self = Handle(this)] {
    if (self) self->isRequestInProgress = false;
  });
}

void ClubServices::SendTextMessage(const std::string& text) {
  Post(protocol::club::kSendTextMessage, Form().AddField("msg", text), SendTextMessageCB);
}

void ClubServices::RequestCard(int id_card, CardType type) {
  Post(protocol::club::kRequestCard, CardForm(id_card, type), RequestCardCB);
}

void ClubServices::DonateCard(int idCard, int idUser, CardType type) {
  Post(protocol::club::kDonateCard, CardForm(idCard, type).AddField("id_member", idUser),
       DonateCardCB);
}

void ClubServices::SendReplay(const std::string& replayData) {
  Post(protocol::club::kSendReplay, Form().AddField("data", replayData), SendReplayCB);
}

void ClubServices::ViewReplay(int id) {
  Post(protocol::club::kViewReplay, Form().AddField("id", id), ViewReplayCB);
}

void ClubServices::SendMatch() {
  Post(protocol::club::kSendMatch, {}, SendMatchCB);
}

void ClubServices::DeleteMatch(int userId) {
  Post(protocol::club::kDeleteMatch, Form().AddField("id_user", userId), DeleteMatchCB);
}

namespace {

// The constant exists for the side effect of its initialiser, which registers the link at
// start-up. The service is looked up at each call, since there may be none at registration.
[[maybe_unused]] const bool kDeleteMatchLinked =
    AreaLinks::Link(AreaLinks::deleteClubMatch, [](int inviterId) {
      if (const auto clubs = Find<ClubServices>()) clubs->DeleteMatch(inviterId);
    });

}  // namespace

}  // namespace kv

#include "clubs/club_services.h"

#include "clubs/club_replies.h"
#include "core/areas/area_links.h"
#include "core/user/user.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

constexpr char kController[] = "Club";

Form CardForm(int id, CardType type) {
  return Form().AddField("id_card", id).AddField("card_type", static_cast<int>(type));
}

}  // namespace

using namespace club_replies;

void ClubServices::Post(std::string_view action, Form form, Completion completion) {
  GetService(kController, action, std::move(form), [completion](const Json& response) {
    if (HasStatus(response, StatusCode::Ok)) completion(response[kController]);
  });
}

void ClubServices::CreateClub(const std::string& name, const std::string& desc, int isOpen,
                              int numStars) {
  Form form;
  form.AddField("name", name).AddField("desc", desc);
  form.AddField("is_open", isOpen).AddField("stars", numStars);
  Post("createClub", form, CreateClubCB);
}

void ClubServices::SearchClub(const std::string& name) {
  GetService(kController, "searchClub", Form().AddField("name", name),
             [](const Json& response) { SearchClubCB(response[kController]); });
}

void ClubServices::JoinClub(int id_club) {
  Post("joinClub", Form().AddField("id_club", id_club), JoinClubCB);
}

void ClubServices::CheckIfJoined() {
  Post("getClubData", {}, CheckIfJoinedCB);
}

void ClubServices::AcceptRequest(int id_user, int id_message) {
  Post("acceptMember", Form().AddField("id_user", id_user),
       [id_message](const Json&) { AnswerRequestCB(id_message); });
}

void ClubServices::RejectRequest(int id_user, int id_message) {
  Post("rejectMember", Form().AddField("id_user", id_user),
       [id_message](const Json&) { AnswerRequestCB(id_message); });
}

void ClubServices::KickMember(int id_member) {
  Post("kickMember", Form().AddField("id_user", id_member), KickMemberCB);
}

void ClubServices::LeaveClub(int id) {
  Post("leaveClub", Form().AddField("id_club", id), LeaveClubCB);
}

void ClubServices::GetClanInfo(int id) {
  Post("getClubInfo", Form().AddField("id_club", id), GetClanInfoCB);
}

void ClubServices::GetClanEventInfo(int idEvent) {
  GetService(kController, "getEventInfo", Form().AddField("id_event", idEvent),
             [](const Json& response) { GetClanEventInfoCB(response[kController]); });
}

void ClubServices::GetClanBoxInfo() {
  GetService(kController, "getClanBoxInfo", {}, GetClanBoxInfoCB);
}

void ClubServices::GetMessages() {
  if (std::exchange(isRequestInProgress, true)) return;
  // A reply that comes after a log-out, or after another account has signed in, is the old
  // account's: its gift is in that account on the server all the same, and its chat and its notices
  // would be shown to the wrong player.
  const auto ofThisSession = [account = User::id](const Json& response) {
    if (!userTicket.empty() && User::id == account) GetMessagesCB(response);
  };
  GetService(kController, "getMessages", {}, ofThisSession, [self = Handle(this)] {
    if (self) self->isRequestInProgress = false;
  });
}

void ClubServices::SendTextMessage(const std::string& text) {
  Post("sendTextMessage", Form().AddField("msg", text), SendTextMessageCB);
}

void ClubServices::RequestCard(int id_card, CardType type) {
  Post("requestCard", CardForm(id_card, type), RequestCardCB);
}

void ClubServices::DonateCard(int idCard, int idUser, CardType type) {
  Post("donateCard", CardForm(idCard, type).AddField("id_member", idUser), DonateCardCB);
}

void ClubServices::SendReplay(const std::string& replayData) {
  Post("sendReplay", Form().AddField("data", replayData), SendReplayCB);
}

void ClubServices::ViewReplay(int id) {
  Post("viewReplay", Form().AddField("id", id), ViewReplayCB);
}

void ClubServices::SendMatch() {
  Post("sendMatch", {}, SendMatchCB);
}

void ClubServices::DeleteMatch(int userId) {
  Post("deleteMatch", Form().AddField("id_user", userId), DeleteMatchCB);
}

namespace {

[[maybe_unused]] const bool kDeleteMatchLinked =
    AreaLinks::Link(AreaLinks::deleteClubMatch, [](int inviterId) {
      if (const auto clubs = Find<ClubServices>()) clubs->DeleteMatch(inviterId);
    });

}  // namespace

}  // namespace kv

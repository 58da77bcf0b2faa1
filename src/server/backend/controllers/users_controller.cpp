// Users: registering, names, languages and the social login.
#include "protocol/social_identity.h"
#include "server/backend/controllers/controllers.h"
#include "server/backend/controllers/posted.h"
#include "server/backend/replies/header.h"
#include "server/backend/replies/start_up.h"
#include "server/backend/rules/visits.h"
#include "server/backend/storage/club_chat.h"
#include "server/backend/storage/clubs.h"

namespace kv::server {
namespace {

constexpr TextLimits kName{.most = 20, .shown = true};
constexpr TextLimits kNewName{.least = 1, .most = kName.most, .shown = true};
constexpr TextLimits kPushToken{0, 512};
constexpr int kGuestLogin = 1;
constexpr int kSocialLogin = 2;

std::string PostedLanguage(const Form& form, std::string_view field) {
  std::string language = form.Text(field, kIdentifier);
  if (std::ranges::count(kLanguages, language) == 0) throw BadRequest("the language is unknown");
  return language;
}

// Rivals and club mates can read an id, so only its access token proves it. A false one is no
// refusal, which would make the game offer to recover the account.
std::string ProvenSocialId(const Form& form, std::string_view field) {
  std::string id = form.Text(field, kIdentifier);
  if (protocol::SocialIdOf(form.Text(protocol::kAccessTokenField, kIdentifier)) != id) {
    throw BadRequest("the access token belongs to another id");
  }
  return id;
}

bool HeldByAnother(Request& request, const std::string& socialId, const Account* user) {
  const Account* holder = request.accounts.FindBySocialId(socialId);
  return holder != nullptr && holder != user;
}

Account& CreateUser(Request& request, const std::string& language) {
  Account& user = request.accounts.Create();
  user.language = language;
  Welcome(user, request.world);
  request.devices.Bind(PostedDevice(request), user.id);
  return user;
}

// A game that registers during a session may have other requests under way with its ticket.
std::string TicketAfterRegistering(Request& request, const Account& user) {
  if (request.sender == &user) return request.form.Text("ticket", kIdentifier);
  return request.devices.IssueTicket(PostedDevice(request));
}

Json HeaderReply(const Account& user, const World& world) {
  return {{"Users", {{"userHeader", HeaderJson(user, world)}}}};
}

// A device that has a user keeps it: a new one would orphan the old.
Json Register(Request& request) {
  const Form& form = request.form;
  const std::string name = form.Text("nombre", kName);
  const std::string language = PostedLanguage(form, "idioma");
  const bool social = form.Int("tipo_login", kGuestLogin, kSocialLogin) == kSocialLogin;
  const std::string socialId = social ? ProvenSocialId(form, "id_fb") : "";

  Account* known = UserOfPostedDevice(request);
  // Without a ticket the game stays where it is, and its link request then offers the recovery.
  if (HeldByAnother(request, socialId, known)) return VisitorReply(request.world.content, language);

  Account& user = known ? *known : CreateUser(request, language);
  if (user.name.empty()) user.name = name;
  if (social) user.socialId = socialId;
  return StartUpReply(request, user, TicketAfterRegistering(request, user));
}

// Follows a registration before its ticket has arrived, so the device may stand in for that.
Json LinkSocialLogin(Request& request) {
  const std::string socialId = ProvenSocialId(request.form, "fbID");
  Account* user = request.sender ? request.sender : UserOfPostedDevice(request);
  Require(!HeldByAnother(request, socialId, user), "another user holds that id");
  Require(user != nullptr, "the device has no user");
  // The home screen asks a nameless user for a name no more once an account is linked. A name from
  // the social network that could not be typed here is not taken, but the link still is.
  if (user->name.empty()) {
    const std::string name = request.form.Text("fbName", {.most = kName.most});
    if (WithinLimits(name, kName)) user->name = name;
  }
  user->socialId = socialId;
  return HeaderReply(*user, request.world);
}

Json RecoverAccount(Request& request) {
  const std::string device = request.form.Text("device", kIdentifier);
  const Account* holder = request.accounts.FindBySocialId(ProvenSocialId(request.form, "fbID"));
  Require(holder != nullptr, "nobody holds that id");
  request.devices.Bind(device, holder->id);
  return {};
}

Json SetName(Request& request) {
  request.User().name = request.form.Text("name", kNewName);
  return HeaderReply(request.User(), request.world);
}

// Nobody could play the user's invitation once the game has gone back to registering.
Json Logout(Request& request) {
  const int userId = request.User().id;
  if (const auto club = Clubs(request.database).OfUser(userId)) {
    ClubChat(request.database).Withdraw(club->id, userId, MessageKind::MatchRequest);
  }
  request.devices.Unbind(request.form.Text("ticket", kIdentifier));
  return {};
}

Json SelectLanguage(Request& request) {
  request.User().language = PostedLanguage(request.form, "language");
  return {{"Users", {{"textos", TextsJson(request.UserTexts())}}}};
}

Json SetDeviceToken(Request& request) {
  request.User().pushToken = request.form.Text("name", kPushToken);
  return {};
}

}  // namespace

Actions UsersActions() {
  return {
      {.endpoint = protocol::users::kRegister, .run = Register, .access = Access::Anyone},
      {.endpoint = protocol::users::kLinkSocialLogin,
       .run = LinkSocialLogin,
       .access = Access::Anyone},
      {.endpoint = protocol::users::kRecoverAccount,
       .run = RecoverAccount,
       .access = Access::Anyone},
      {protocol::users::kSetName, SetName},
      {protocol::users::kLogout, Logout},
      {protocol::users::kSelectLanguage, SelectLanguage},
      {protocol::users::kSetDeviceToken, SetDeviceToken},
  };
}

}  // namespace kv::server

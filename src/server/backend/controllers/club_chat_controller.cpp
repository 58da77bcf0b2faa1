// Club, the chat: texts, requests and donations, replays and invitations.
#include "server/backend/controllers/club_desk.h"
#include "server/backend/controllers/posted.h"
#include "server/backend/replies/cards.h"
#include "server/backend/replies/header.h"
#include "server/backend/replies/match_log.h"
#include "server/backend/storage/meetings.h"

namespace kv::server {
namespace {

constexpr TextLimits kChatText{.least = 1, .most = 200, .shown = true};

Json MessageReply(const ClubDesk& desk, const ClubMessage& message) {
  return ClubReply({{"messages", desk.write.Message(message)}});
}

// There is no cursor. The game replaces messages by id, so a lost reply heals with the next one.
// The club's stars come along, since they change with every member's matches, arrivals and
// departures.
void GetMessages(Request& request, JsonText& reply) {
  ClubDesk desk(request);
  const Membership club = desk.OwnMembership();
  reply.Raw(R"(,"Club":{"messages":)");
  desk.write.WriteRecentMessages(club, reply);
  reply.Raw(R"(,"total_stars":)").Int(club.totalStars);
  if (const std::optional<Json> gift = desk.write.TakeDonatedCards()) {
    reply.Raw(R"(,"received_cards":)").Value(*gift);
  }
  reply.Raw('}');
}

Json SendTextMessage(Request& request) {
  ClubDesk desk(request);
  const ClubMessage text{.text = request.form.Text("msg", kChatText)};
  return MessageReply(desk, desk.Post(desk.OwnClub(), desk.user.id, text));
}

Json RequestCard(Request& request) {
  ClubDesk desk(request);
  const Content& content = desk.world.content;
  const int userId = desk.user.id;
  const Card& card = PostedCard(request, "id_card", "card_type");
  const Club club = desk.OwnClub();
  const ClubMessage wish{
      .kind = MessageKind::Request, .cardId = card.id, .wanted = TermsFor(card, content).copies};
  Require(desk.user.cards.contains(card.id), "the card is not owned");
  Require(desk.world.now >= desk.clubs.NextRequestAt(userId), "the cooldown is still running");

  const int cooldown = content.clubs.requestCooldownSeconds;
  desk.clubs.SetNextRequestAt(userId, desk.world.now + cooldown);
  desk.chat.Withdraw(club.id, userId, MessageKind::Request);
  Json reply = MessageReply(desk, desk.Post(club, userId, wish));
  reply["Club"]["donation_timer"] = cooldown;
  return reply;
}

Json DonateCard(Request& request) {
  ClubDesk desk(request);
  const Content& content = desk.world.content;
  const int receiverId = request.form.Int("id_member");
  const Card& card = PostedCard(request, "id_card", "card_type");
  auto wish = desk.chat.FindOpen(desk.OwnClub().id, receiverId, MessageKind::Request);
  Require(wish && wish->cardId == card.id, "nobody has asked for that card");

  const DonationTerms earned = Donate(desk.user, request.accounts.Get(receiverId), *wish, content);
  desk.chat.SetReceived(*wish);
  desk.clubs.RecordDonation(desk.user.id, *wish, WeekAt(desk.world.now));
  return ClubReply({{"userHeader", HeaderJson(desk.user, desk.world)},
                    {"cash", earned.cash},
                    {"experience", earned.experience},
                    {"card", CardWriter(content, desk.user.language).Held(card, desk.user)},
                    {"request", desk.write.Message(*wish)}});
}

// The rival's name as the server knows it: a user's own, the computer's from the content, or that
// of the last user whom the relay seated the sender with, for a rival who left before the end and
// so is named by no id. Empty for a rival whom the server does not know.
std::string KnownRivalName(Request& request, const MatchLog& log) {
  if (const Account* rival = request.accounts.Find(log.RivalId())) return rival->name;
  for (const std::string& name : request.world.content.rivalNames) {
    if (SameName(name, log.RivalName())) return name;
  }
  const auto meeting = LastMeeting(request.database, request.User().id);
  const Account* met = meeting ? request.accounts.Find(meeting->rivalId) : nullptr;
  return met && SameName(met->name, log.RivalName()) ? met->name : std::string();
}

// The heading is shown to the whole club, so its names come from what the server knows.
Json SendReplay(Request& request) {
  ClubDesk desk(request);
  MatchLog log(request.form.Text("data", MatchLog::kLimits), desk.world.content);
  log.NamePlayers(desk.user.name, KnownRivalName(request, log));
  const Club club = desk.OwnClub();
  const ReplayHeading heading{
      .division = log.Division(),
      .localName = log.UserName(),
      .visitorName = log.RivalName(),
      .localClub = club.name,
      .visitorClub = desk.clubs.OfUser(log.RivalId()).value_or(Club{}).name};
  const ClubMessage message = desk.Post(club, desk.user.id, {.kind = MessageKind::ReplayMessage});
  desk.chat.AttachReplay(message.id, heading, log.Stored());
  return MessageReply(desk, message);
}

Json ViewReplay(Request& request) {
  ClubDesk desk(request);
  const int replayId = request.form.Int("id");
  const auto stored = desk.chat.ViewReplay(desk.OwnClub().id, replayId);
  Require(stored.has_value(), "the club has no such replay");
  const MatchLog log(*stored, desk.world.content);
  return ClubReply({{"replay_data", log.ForViewer(desk.user.language)}});
}

Json SendMatch(Request& request) {
  ClubDesk desk(request);
  const Club club = desk.OwnClub();
  desk.chat.Withdraw(club.id, desk.user.id, MessageKind::MatchRequest);
  return MessageReply(desk, desk.Post(club, desk.user.id, {.kind = MessageKind::MatchRequest}));
}

// A club mate who finds the inviter's room gone withdraws the invitation too.
Json DeleteMatch(Request& request) {
  ClubDesk desk(request);
  const int inviterId = request.form.Int("id_user");
  const auto invitation =
      desk.chat.Withdraw(desk.OwnClub().id, inviterId, MessageKind::MatchRequest);
  return invitation ? MessageReply(desk, *invitation) : ClubReply(Json::object());
}

}  // namespace

Actions ClubChatActions() {
  return {
      {.endpoint = protocol::club::kGetMessages,
       .run = nullptr,
       .refusal = StatusCode::NotAMember,
       .write = GetMessages,
       .senderParts = kNoParts,
       .mostlyReads = true},
      {protocol::club::kSendTextMessage, SendTextMessage},
      {protocol::club::kRequestCard, RequestCard},
      {protocol::club::kDonateCard, DonateCard},
      {protocol::club::kSendReplay, SendReplay},
      {protocol::club::kViewReplay, ViewReplay},
      {protocol::club::kSendMatch, SendMatch},
      {protocol::club::kDeleteMatch, DeleteMatch},
  };
}

}  // namespace kv::server

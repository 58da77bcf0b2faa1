#include "server/backend/replies/clubs.h"

#include <fmt/format.h>

#include "server/backend/replies/cards.h"
#include "server/backend/storage/club_chat.h"
#include "server/backend/storage/club_event.h"
#include "server/backend/storage/clubs.h"

namespace kv::server {
namespace {

constexpr int kEventRows = 50;
// The inviter's game withdraws an invitation on time; this is for one that could not.
constexpr int kInvitationGraceSeconds = 15;

const char* NameOf(MessageKind kind) {
  static const std::map<MessageKind, const char*> kNames{
      {MessageKind::Text, "Text"},
      {MessageKind::Request, "Request"},
      {MessageKind::JoinRequest, "JoinRequest"},
      {MessageKind::JoinMessage, "JoinMessage"},
      {MessageKind::LeaveMessage, "LeaveMessage"},
      {MessageKind::ReplayMessage, "ReplayMessage"},
      {MessageKind::MatchRequest, "MatchRequest"}};
  return kNames.at(kind);
}

int DonationsOf(const std::vector<ClubMember>& members) {
  int donations = 0;
  for (const ClubMember& member : members) donations += member.donations;
  return donations;
}

Json ReplayJson(int id, const ReplayHeading& replay) {
  return {{"id", id},
          {"division", replay.division},
          {"views", replay.views},
          {"local_name", replay.localName},
          {"visitor_name", replay.visitorName},
          {"local_club", replay.localClub},
          {"visitor_club", replay.visitorClub}};
}

}  // namespace

Json ClubWriter::Node() const {
  Clubs clubs(request_.database);
  const auto club = clubs.OfUser(viewer_.id);
  if (!club) return Json::object();
  const World& world = request_.world;
  const int week = WeekAt(world.now);
  const Json event{{"id", week},
                   {"timer", world.SecondsUntil(EndOfWeek(week))},
                   {"nombre", world.content.TextsIn(viewer_.language).Get("club_event", "name")},
                   {"img_button", ""}};
  return {{"id", club->id},
          {"nombre", club->name},
          {"total_stars", club->totalStars},
          {"donations", DonationsOf(clubs.Members(club->id, week))},
          {"num_members", club->memberCount},
          {"can_join", false},
          {"donation_timer", world.SecondsUntil(clubs.NextRequestAt(viewer_.id))},
          {"event", event},
          {"messages", RecentMessages(*club)}};
}

Json ClubWriter::Info(const Club& club) const {
  const auto members = Clubs(request_.database).Members(club.id, WeekAt(request_.world.now));
  int position = 0;
  const auto memberJson = [&](const ClubMember& member) -> Json {
    return {{"id", member.userId},
            {"nombre", member.name},
            {"stars", member.stars},
            {"experience", member.experience},
            {"donation", member.donations},
            {"position", ++position},
            {"is_captain", member.userId == club.captainId}};
  };
  return {{"nombre", club.name},
          {"desc", club.description},
          {"club_points", club.totalStars},
          {"donations_week", DonationsOf(members)},
          {"needed_stars", club.neededStars},
          {"isOpen", club.isOpen},
          {"id_owner", club.captainId},
          {"members", ArrayOf(members, memberJson)}};
}

Json ClubWriter::SearchResults(const std::vector<Club>& clubs) const {
  const Content& content = request_.world.content;
  const bool isFree = !Clubs(request_.database).OfUser(viewer_.id);
  return ArrayOf(clubs, [&](const Club& club) -> Json {
    return {{"id", club.id},
            {"nombre", club.name},
            {"num_usuarios", club.memberCount},
            {"max_member", content.clubs.mostMembers},
            {"min_stars", club.neededStars},
            {"can_join", isFree && Admits(club, viewer_, content)},
            {"image_url", ""}};
  });
}

Json ClubWriter::Event() const {
  const Content& content = request_.world.content;
  const Texts& texts = content.TextsIn(viewer_.language);
  const int week = WeekAt(request_.world.now);
  const auto prizeOf = [&](const Scorer& scorer) {
    return EventPrize(scorer.position, scorer.goals, content);
  };
  const auto scorerJson = [&](const Scorer& scorer) -> Json {
    return {{"id_usuario", scorer.userId}, {"nombre", scorer.name},
            {"clan", scorer.club},         {"points", scorer.goals},
            {"position", scorer.position}, {"prize_coins", prizeOf(scorer)}};
  };
  const Scorer own = ScorerOf(request_.database, week, viewer_.id);
  return {{"name", texts.Get("club_event", "name")},
          {"rules", texts.Get("club_event", "rules")},
          {"coins", prizeOf(own)},
          {"position", own.position},
          {"points", own.goals},
          {"event_image", ""},
          {"members", ArrayOf(TopScorers(request_.database, week, kEventRows), scorerJson)}};
}

Json ClubWriter::Message(const ClubMessage& message) const {
  Authors authors;
  return Message(message, authors);
}

Json ClubWriter::Message(const ClubMessage& message, Authors& authors) const {
  if (message.deleted) {
    return {{"type", "DeleteMessage"},
            {"type_to_delete", NameOf(message.kind)},
            {"id_message", message.id}};
  }
  ClubChat chat(request_.database);
  auto known = authors.find(message.userId);
  if (known == authors.end()) known = authors.emplace(message.userId, chat.AuthorOf(message)).first;
  const Author& author = known->second;
  Json json{{"type", NameOf(message.kind)}, {"id_message", message.id},
            {"userID", message.userId},     {"userName", author.name},
            {"time", message.time},         {"facebookID", author.socialId}};
  if (message.kind == MessageKind::Text) json["message"] = message.text;
  if (message.kind == MessageKind::ReplayMessage) {
    json.update(ReplayJson(message.id, chat.HeadingOf(message.id)));
  }
  if (message.kind == MessageKind::Request) {
    json.update({{"idCard", message.cardId},
                 {"received", message.received},
                 {"max_amount", message.wanted},
                 {"can_donate", CanDonate(viewer_, message)}});
  }
  return json;
}

Json ClubWriter::RecentMessages(const Club& club) const {
  const World& world = request_.world;
  const int longestWait = world.content.settings.at("config_max_friendly_match_wait_time");
  ClubChat chat(request_.database);
  chat.ExpireInvitations(club.id, world.now - longestWait - kInvitationGraceSeconds);
  auto messages = chat.Recent(club.id);
  if (viewer_.id != club.captainId) {
    std::erase_if(messages, [](const auto& one) { return one.kind == MessageKind::JoinRequest; });
  }
  Authors authors;
  return ArrayOf(messages, [&](const ClubMessage& message) { return Message(message, authors); });
}

Json ClubWriter::WithDonatedCards(Json node) const {
  const auto gift = Clubs(request_.database).TakeDonatedCards(viewer_.id);
  if (!gift) return node;
  const Content& content = request_.world.content;
  node["received_cards"] = {
      {"id", gift->cardId},
      {"amount", gift->copies},
      {"donators", fmt::to_string(fmt::join(gift->donors, ", "))},
      {"card",
       CardWriter(content, viewer_.language).Held(content.cards.At(gift->cardId), viewer_)}};
  return node;
}

}  // namespace kv::server

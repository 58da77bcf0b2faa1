/*
 * Turns clubs, their chat, the weekly event and gifts of cards into replies for one viewer. The
 * chat has two paths: RecentMessages builds JSON values through Message, while WriteRecentMessages
 * splices lines that LineOf wrote once and the reply cache keeps for every reader of the club.
 * Both paths must give the same members in the same order, so Message and LineOf have to change
 * together. Either path expires old invitations before it reads messages from storage, and hides
 * join requests from readers other than the captain.
 */
#include "server/backend/replies/clubs.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/backend/replies/cards.h"
#include "server/backend/storage/club_chat.h"
#include "server/backend/storage/club_event.h"
#include "server/backend/storage/clubs.h"
#include "server/backend/storage/database.h"

namespace kv::server {
namespace {

// The row count asked of TopScorers. The viewer's own standing is fetched apart from these rows.
constexpr int kEventRows = 50;
// For an inviter's game that could not withdraw its invitation on time.
constexpr int kInvitationGraceSeconds = 15;

// The names are part of the protocol. A kind without an entry makes at() throw, so a new
// MessageKind needs its name here before a chat can hold one.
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

// The inviter's game withdraws an invitation on time; those sent before this could not.
Time InvitationsSentBefore(const World& world) {
  // With a longest wait of 60 seconds and a clock at 1000, invitations sent before 1000 - 60 - 15
  // = 925 are due to expire.
  const int longestWait = world.content.settings.at("config_max_friendly_match_wait_time");
  return world.now - longestWait - kInvitationGraceSeconds;
}

// Covers the week for which the members were read, so callers choose the week in their call to
// Clubs::Members.
int DonationsOf(const std::vector<ClubMember>& members) {
  int donations = 0;
  for (const ClubMember& member : members) donations += member.donations;
  return donations;
}

// The id is that of the chat message, which both callers also use to look the heading up.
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

// A user without a club gets an empty object, since a default Json would be null and the game
// reads null as a text.
Json ClubWriter::Node() const {
  const auto club = Clubs(request_.database).OfUser(viewer_.id);
  if (!club) return Json::object();
  Json node = Heading(*club);
  node["messages"] = RecentMessages(*club);
  return node;
}

// The braces are written by hand, so each case has to balance: club and gift, club alone, gift
// alone as {"received_cards":...}, and neither as {}.
void ClubWriter::WriteNodeWithDonatedCards(JsonText& out) const {
  const auto club = Clubs(request_.database).OfUser(viewer_.id);
  if (club) {
    // MembersText puts a comma before each member, the first included, and substr(1) drops that
    // one after the brace. Heading has members for any club, so there is a character to drop.
    out.Raw('{').Raw(MembersText(Heading(*club)).substr(1)).Raw(R"(,"messages":)");
    WriteRecentMessages(
        {.clubId = club->id, .captainId = club->captainId, .totalStars = club->totalStars}, out);
  }
  // A gift may wait for a user who is in no club, so it is taken outside the branch above.
  const std::optional<Json> gift = TakeDonatedCards();
  if (gift) out.Raw(club ? "," : "{").Key("received_cards").Value(*gift);
  out.Raw(club || gift ? "}" : "{}");
}

// One week number serves both the event and the donations, so the two agree even near the turn of
// the week. The donation timer is the viewer's own, while the donations are the whole club's.
Json ClubWriter::Heading(const Club& club) const {
  Clubs clubs(request_.database);
  const World& world = request_.world;
  const int week = WeekAt(world.now);
  const Json event{{"id", week},
                   {"timer", world.SecondsUntil(EndOfWeek(week))},
                   {"nombre", world.content.TextsIn(viewer_.language).Get("club_event", "name")},
                   {"img_button", ""}};
  return {{"id", club.id},
          {"nombre", club.name},
          {"total_stars", club.totalStars},
          {"donations", DonationsOf(clubs.Members(club.id, week))},
          {"num_members", club.memberCount},
          {"can_join", false},
          {"donation_timer", world.SecondsUntil(clubs.NextRequestAt(viewer_.id))},
          {"event", event}};
}

// Positions count from 1 in the order in which Members returns the rows. The counter is captured
// by reference, so it keeps counting though ArrayOf receives the lambda by value; sorting the
// members differently changes their positions.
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
  // Looked up once for the whole list. A viewer who is in a club can join none of the results,
  // whatever Admits would say.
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

// The viewer's prize and those in the table come from the same prizeOf, so a viewer who is in the
// table sees the same amount in both places. The viewer's standing has its own query because the
// table may not reach down to it.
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

// For a message on its own, so the author map starts empty and is dropped afterwards.
Json ClubWriter::Message(const ClubMessage& message) const {
  Authors authors;
  return Message(message, authors);
}

Json ClubWriter::Message(const ClubMessage& message, Authors& authors) const {
  // Returns before the author is looked up: the order to delete needs just the message's kind and
  // id.
  if (message.deleted) {
    return {{"type", "DeleteMessage"},
            {"type_to_delete", NameOf(message.kind)},
            {"id_message", message.id}};
  }
  ClubChat chat(request_.database);
  // The search comes first because emplace alone would run AuthorOf even for a known user.
  // Messages by users 7, 7 and 9 cost two lookups.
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
  // These members come last, with can_donate at the very end, because the text path leaves its
  // line open at that point for the reader's answer.
  if (message.kind == MessageKind::Request) {
    json.update({{"idCard", message.cardId},
                 {"received", message.received},
                 {"max_amount", message.wanted},
                 {"can_donate", CanDonate(viewer_, message)}});
  }
  return json;
}

// Expiry comes before the read, or invitations that are already due would still be listed. One
// author map is shared by the whole list.
Json ClubWriter::RecentMessages(const Club& club) const {
  const World& world = request_.world;
  ClubChat chat(request_.database);
  chat.ExpireInvitations(club.id, InvitationsSentBefore(world));
  auto messages = chat.Recent(club.id);
  if (viewer_.id != club.captainId) {
    // Goes by the kind alone, so the order to delete a join request is withheld from other members
    // too.
    std::erase_if(messages, [](const auto& one) { return one.kind == MessageKind::JoinRequest; });
  }
  Authors authors;
  return ArrayOf(messages, [&](const ClubMessage& message) { return Message(message, authors); });
}

// A kept request line ends in "can_donate": with neither value nor brace, and the loop completes
// it for this reader with true} or false}. Every other line is already a whole object.
void ClubWriter::WriteRecentMessages(const Membership& club, JsonText& out) const {
  const ClubChatText& text = ChatText(club.clubId);
  // Whether the viewer can give to a request depends on its cards, which a poll may not have read.
  const bool requests = std::ranges::any_of(
      text.lines, [](const ChatLine& line) { return line.message.kind == MessageKind::Request; });
  if (requests) request_.accounts.Get(viewer_.id, kCardsPart);
  bool first = true;
  for (const ChatLine& line : text.lines) {
    const ClubMessage& message = line.message;
    // Skipping leaves `first` alone, so a hidden line at the start causes no stray comma, and a
    // chat with nothing to show still ends as [].
    if (message.kind == MessageKind::JoinRequest && viewer_.id != club.captainId) continue;
    out.Raw(first ? '[' : ',').Raw(line.text);
    first = false;
    // LineOf closes a deleted message whatever its kind, so a deleted request must not get a
    // second ending.
    if (message.deleted) continue;
    if (message.kind == MessageKind::Request) {
      out.Raw(CanDonate(viewer_, message) ? "true}" : "false}");
    }
  }
  out.Raw(first ? "[]" : "]");
}

// Kept until a row of the chat or an author's name changes, or one of its invitations is due to
// expire.
const ClubChatText& ClubWriter::ChatText(int clubId) const {
  Database& database = request_.database;
  const Time sentBefore = InvitationsSentBefore(request_.world);
  const ClubChatText* kept = request_.cache.Chat(clubId, database.ChangesOf(clubId));
  // The change count alone is not enough, as an invitation falls due by the clock without any row
  // changing. With the limit at 925, an oldest invitation from 900 forces a rebuild and one from
  // 930 does not; a chat without invitations depends on the count alone.
  if (kept && !(kept->oldestInvitation && *kept->oldestInvitation < sentBefore)) return *kept;

  ClubChat chat(database);
  chat.ExpireInvitations(clubId, sentBefore);
  // The count is read again after the expiry, which may itself change the chat. With the earlier
  // count the new text could look out of date at the next call and be rebuilt each time.
  ClubChatText text{.changes = database.ChangesOf(clubId),
                    .oldestInvitation = chat.OldestInvitation(clubId)};
  Authors authors;
  for (const ClubMessage& message : chat.Recent(clubId)) {
    text.lines.push_back(LineOf(message, chat, authors));
  }
  // The reference points into the cache, where keeping another club's chat may clear everything,
  // so it is for use at once and not for storing.
  return request_.cache.KeepChat(clubId, std::move(text));
}

// As Message() writes it, less whether the reader can give.
ChatLine ClubWriter::LineOf(const ClubMessage& message, ClubChat& chat, Authors& authors) {
  // Nothing here may depend on the viewer, since the line goes to all readers of the club; being
  // static keeps viewer_ out of reach. `text` appends straight into line.text.
  ChatLine line{.message = message};
  JsonText text(line.text);
  if (message.deleted) {
    text.Raw(R"({"type":"DeleteMessage","type_to_delete":)").Value(NameOf(message.kind));
    text.Raw(R"(,"id_message":)").Int(message.id).Raw('}');
    return line;
  }
  auto known = authors.find(message.userId);
  if (known == authors.end()) known = authors.emplace(message.userId, chat.AuthorOf(message)).first;
  const Author& author = known->second;
  text.Raw(R"({"type":)").Value(NameOf(message.kind)).Raw(R"(,"id_message":)").Int(message.id);
  text.Raw(R"(,"userID":)").Int(message.userId).Raw(R"(,"userName":)").Value(author.name);
  text.Raw(R"(,"time":)").Int(message.time).Raw(R"(,"facebookID":)").Value(author.socialId);
  if (message.kind == MessageKind::Text) text.Raw(R"(,"message":)").Value(message.text);
  if (message.kind == MessageKind::ReplayMessage) {
    // Members starts each member with a comma, so the heading follows on from the members already
    // written.
    text.Members(ReplayJson(message.id, chat.HeadingOf(message.id)));
  }
  // A request stays open after can_donate for WriteRecentMessages to finish; the other kinds are
  // closed here.
  if (message.kind == MessageKind::Request) {
    text.Raw(R"(,"idCard":)").Int(message.cardId).Raw(R"(,"received":)").Int(message.received);
    text.Raw(R"(,"max_amount":)").Int(message.wanted).Raw(R"(,"can_donate":)");
  } else {
    text.Raw('}');
  }
  return line;
}

std::optional<Json> ClubWriter::TakeDonatedCards() const {
  // Taking the gift also forgets it, so the caller has to put the result into its reply. Donors A
  // and B are shown as "A, B".
  const auto gift = Clubs(request_.database).TakeDonatedCards(viewer_.id);
  if (!gift) return std::nullopt;
  // The card is shown as the viewer holds it, which a poll may not have read.
  request_.accounts.Get(viewer_.id);
  const Content& content = request_.world.content;
  return Json{
      {"id", gift->cardId},
      {"amount", gift->copies},
      {"donators", fmt::to_string(fmt::join(gift->donors, ", "))},
      {"card",
       CardWriter(content, viewer_.language).Held(content.cards.At(gift->cardId), viewer_)}};
}

}  // namespace kv::server

/*
 * Writes the replies that a game starts from as text, and reads that text back into a tree where a
 * caller wants JSON. What depends on the content and language alone is written by WriteShared()
 * and kept in the ReplyCache, while the ticket and the user's own data are written anew around it.
 * The kept entry also goes to the box, shop and card writers, with a place in it for the texts of
 * each.
 */
#include "server/backend/replies/start_up.h"

#include "protocol/kinds.h"
#include "server/backend/replies/boxes.h"
#include "server/backend/replies/cards.h"
#include "server/backend/replies/clubs.h"
#include "server/backend/replies/header.h"
#include "server/backend/replies/json_text.h"
#include "server/backend/replies/shop.h"

namespace kv::server {
namespace {

// An array of {"id": 1, key: first value}, {"id": 2, ...}.
template <typename Value>
Json Numbered(const char* key, const std::vector<Value>& values) {
  // Counts up as ArrayOf calls back, so the ids follow the order of the values.
  int id = 0;
  return ArrayOf(values, [&](const Value& value) -> Json { return {{"id", ++id}, {key, value}}; });
}

// The stars that lead out of each division.
Json StarPointsJson(const Content& content) {
  std::vector<int> points;
  for (const Division& division : content.divisions) {
    // Each entry is the threshold of the next division up, so the lowest one's own is left out.
    // Thresholds of 0, 100 and 300, from the lowest up, become 100, 300 and kNoStarTarget.
    if (division.id != kLowestDivision) points.push_back(division.stars);
  }
  points.push_back(kNoStarTarget);
  return Numbered("max_points", points);
}

// The game calls the cash of a win "coins" here.
Json DivisionRewardsJson(const Content& content, const Division& division) {
  Json boxes = Json::array();
  for (const auto& [id, kind] : content.boxes.kinds) {
    // A kind without a win weight is never drawn for a won match, so it is not shown as a reward.
    if (kind.winWeight == 0) continue;
    boxes.push_back({{"id", id}, {"num_cards", content.BoxIn(division.id, id).cards}});
  }
  return {{"boxes", boxes}, {"coins", division.cashForAWin}, {"coinsMax", division.dailyCash}};
}

Json ConfigJson(const Content& content, std::string_view language) {
  // Starts from the plain settings; a member set below replaces a setting of the same name.
  Json config(content.settings);
  config["config_dynamic"] = content.dynamicSettings;
  config["config_levelPoints"] = Numbered("points", content.userLevels);
  config["config_starPoints"] = StarPointsJson(content);
  config["config_boxesDivision"] = ArrayOf(content.divisions, [&](const Division& division) {
    return DivisionRewardsJson(content, division);
  });
  config["config_idioma_por_defecto"] = language;
  config["textos"] = TextsJson(content.TextsIn(language));
  return config;
}

Json NewsJson(const Content& content, const Texts& texts) {
  return ArrayOf(content.news, [&](const NewsItem& item) -> Json {
    return {{"id", item.id},
            {"type", item.type},
            {"text", texts.Get("news_items", item.id)},
            {"link", item.link}};
  });
}

// Takes no user, so nothing personal gets into the shared entry. The card, box slot and shop texts
// stay empty here and are handed to their writers with each user's reply.
SharedStartUp WriteShared(const Content& content, std::string_view language) {
  const Texts& texts = content.TextsIn(language);
  SharedStartUp shared{.config = TextOf(ConfigJson(content, language)),
                       .keepers = TextOf(Numbered("name", content.keeperNames)),
                       .purchases = TextOf(CoinPacksJson(content, texts)),
                       .news = TextOf(NewsJson(content, texts))};
  if (const auto& key = content.announcement) {
    shared.announcement = TextOf({{"title", texts.Get("announcement_titles", *key)},
                                  {"message", texts.Get("announcements", *key)}});
  }
  return shared;
}

// Gives a reference into the cache, which callers may add to. The lambda holds its arguments by
// reference, so it has to run before this returns.
SharedStartUp& SharedIn(ReplyCache& cache, const Content& content, std::string_view language) {
  return cache.StartUp(language, [&] { return WriteShared(content, language); });
}

// The kept pieces are JSON already and go in raw, while the ticket is a plain string and goes
// through Value. Each member begins with a comma, so the result is not an object by itself.
void WriteVisitor(const SharedStartUp& shared, std::string_view ticket, JsonText& out) {
  out.Raw(R"(,"KVQConfig":)").Raw(shared.config);
  out.Raw(R"(,"Users":{"ticket":)").Value(ticket).Raw('}');
  out.Raw(R"(,"keepers":)").Raw(shared.keepers);
  out.Raw(R"(,"purchases":)").Raw(shared.purchases);
}

void WriteUser(Request& request, Account& user, SharedStartUp& shared, JsonText& out) {
  const World& world = request.world;
  out.Raw(R"({"id":)").Int(user.id).Raw(R"(,"nombre":)").Value(user.name);
  out.Raw(R"(,"id_fb":)").Value(user.socialId).Raw(R"(,"goals":)").Int(user.goals);
  out.Raw(R"(,"club":)");
  ClubWriter(request, user).WriteNodeWithDonatedCards(out);
  out.Members(HeaderJson(user, world));
  out.Raw(R"(,"ads_capping":)").Value(AdSwitchesJson(user, world.content));
  out.Raw(R"(,"boxes":)");
  WriteBoxes(user, world, shared.boxSlots, out);
  out.Raw(R"(,"shop":)");
  WriteCurrentShop(user, world, shared.shop, out);
  out.Raw(R"(,"news":)").Raw(shared.news);
  if (!shared.announcement.empty()) out.Raw(R"(,"server_message":)").Raw(shared.announcement);
  out.Raw('}');
}

// A reply's members read back into a tree.
Json ObjectOf(std::string members) {
  // The text has to start with the comma of its first member, which the brace replaces: ,"a":1
  // becomes {"a":1}.
  members[0] = '{';
  return Json::parse(std::move(members) + '}');
}

}  // namespace

void WriteVisitorReply(ReplyCache& cache, const Content& content, std::string_view language,
                       JsonText& out) {
  WriteVisitor(SharedIn(cache, content, language), "", out);
}

void WriteStartUpReply(Request& request, Account& user, const std::string& ticket, JsonText& out) {
  const Content& content = request.world.content;
  SharedStartUp& shared = SharedIn(request.cache, content, user.language);
  const CardWriter cards(content, user.language);
  const std::size_t start = out.Size();
  // Asks for an eighth more than the last reply in this language took, so 80000 bytes become
  // 90000. Before the first reply the size is 0, and the text grows as it is written.
  out.Reserve(shared.replyBytes + shared.replyBytes / 8);
  WriteVisitor(shared, ticket, out);
  out.Raw(R"(,"usuario":)");
  WriteUser(request, user, shared, out);
  out.Raw(R"(,"cards":)");
  cards.WriteCollection(user, CardType::Player, shared.cards, out);
  out.Raw(R"(,"magic_cards":)");
  cards.WriteCollection(user, CardType::Magic, shared.cards, out);
  // Leaves out what the text held before this reply.
  shared.replyBytes = out.Size() - start;
}

// Rare enough to be read back from the text: a registration, and the start-up under maintenance.
Json VisitorReply(const Content& content, std::string_view language) {
  std::string members;
  JsonText out(members);
  // Goes past the cache and writes the shared part anew on each call.
  WriteVisitor(WriteShared(content, language), "", out);
  return ObjectOf(std::move(members));
}

Json StartUpReply(Request& request, Account& user, const std::string& ticket) {
  std::string members;
  JsonText out(members);
  WriteStartUpReply(request, user, ticket, out);
  return ObjectOf(std::move(members));
}

Json TextsJson(const Texts& texts) {
  return texts.sections;
}

}  // namespace kv::server

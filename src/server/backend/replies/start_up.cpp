#include "server/backend/replies/start_up.h"

#include "server/backend/replies/boxes.h"
#include "server/backend/replies/cards.h"
#include "server/backend/replies/clubs.h"
#include "server/backend/replies/header.h"
#include "server/backend/replies/shop.h"

namespace kv::server {
namespace {

// An array of {"id": 1, key: first value}, {"id": 2, ...}.
template <typename Value>
Json Numbered(const char* key, const std::vector<Value>& values) {
  int id = 0;
  return ArrayOf(values, [&](const Value& value) -> Json { return {{"id", ++id}, {key, value}}; });
}

// The stars that lead out of each division.
Json StarPointsJson(const Content& content) {
  std::vector<int> points;
  for (const Division& division : content.divisions) {
    if (division.id != kLowestDivision) points.push_back(division.stars);
  }
  points.push_back(kNoTarget);
  return Numbered("max_points", points);
}

// The game calls the cash of a win "coins" here.
Json DivisionRewardsJson(const Content& content, const Division& division) {
  Json boxes = Json::array();
  for (const auto& [id, kind] : content.boxes.kinds) {
    if (kind.winWeight == 0) continue;
    boxes.push_back({{"id", id}, {"num_cards", content.BoxIn(division.id, id).cards}});
  }
  return {{"boxes", boxes}, {"coins", division.cashForAWin}, {"coinsMax", division.dailyCash}};
}

Json ConfigJson(const Content& content, std::string_view language) {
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

Json UserJson(Request& request, Account& user) {
  const World& world = request.world;
  const Texts& texts = world.content.TextsIn(user.language);
  Json json{
      {"id", user.id}, {"nombre", user.name}, {"id_fb", user.socialId}, {"goals", user.goals}};
  const ClubWriter club(request, user);
  json["club"] = club.WithDonatedCards(club.Node());
  json.update(HeaderJson(user, world));
  json["ads_capping"] = AdSwitchesJson(user, world.content);
  json["boxes"] = BoxesJson(user, world);
  json["shop"] = CurrentShopJson(user, world);
  json["news"] = NewsJson(world.content, texts);
  if (const auto& key = world.content.announcement) {
    json["server_message"] = {{"title", texts.Get("announcement_titles", *key)},
                              {"message", texts.Get("announcements", *key)}};
  }
  return json;
}

}  // namespace

Json VisitorReply(const Content& content, std::string_view language) {
  // The game tells the store about its products only once, before it may have a user.
  return {{"KVQConfig", ConfigJson(content, language)},
          {"Users", {{"ticket", ""}}},
          {"keepers", Numbered("name", content.keeperNames)},
          {"purchases", CoinPacksJson(content, content.TextsIn(language))}};
}

Json StartUpReply(Request& request, Account& user, const std::string& ticket) {
  const Content& content = request.world.content;
  const CardWriter cards(content, user.language);
  Json reply = VisitorReply(content, user.language);
  reply["Users"]["ticket"] = ticket;
  reply["usuario"] = UserJson(request, user);
  reply["cards"] = cards.Collection(user, CardKind::Player);
  reply["magic_cards"] = cards.Collection(user, CardKind::Magic);
  return reply;
}

Json TextsJson(const Texts& texts) {
  return texts.sections;
}

}  // namespace kv::server

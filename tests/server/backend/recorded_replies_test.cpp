// Replies as the game reads them: a session of every action that the game sends, by users in
// different states, gives the replies that the server gave before its replies were written as
// text. Each reply is decoded, its tickets and payment references (random) masked, and compared
// through a digest of its canonical form.
//
// A change that is meant to alter a reply must record them anew: run this test with
// KICKVALE_PRINT_REPLY_DIGESTS=1 and paste the table that it prints over kRecorded.
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "server/backend/backend_fixture.h"

namespace kv::server {
namespace {

struct Recorded {
  const char* step;
  const char* digest;
};

// clang-format off
const std::vector<Recorded> kRecorded{
    {"visitor url", "1ef22e00a2fb6da1"},
    {"visitor start-up", "261aad29c8244206"},
    {"visitor ticket", "c60e80202a2e62c7"},
    {"bob registers in Spanish", "4da233b791d9c8dd"},
    {"cid registers in French", "9964ae46d23516ff"},
    {"eve registers", "0289fd0bd08436e7"},
    {"ann refreshes her ticket", "1a52bb1e1ee42d14"},
    {"ann starts up, new", "9e21a419f9677ac3"},
    {"ann meets the computer", "f8ce5f6748da87e5"},
    {"ann starts a match", "71bf319756a47c6d"},
    {"ann wins", "236c329076664bc6"},
    {"ann starts a match", "71bf319756a47c6d"},
    {"ann wins", "f75595f5ccea0c54"},
    {"ann starts a match", "71bf319756a47c6d"},
    {"ann wins", "b428fcdaee43579b"},
    {"ann doubles the reward", "3c7cd6861efffd07"},
    {"ann watches after a match", "e966f1083cc603e7"},
    {"bob starts a match", "71bf319756a47c6d"},
    {"bob plays", "e084e95724bd8b41"},
    {"bob starts a match", "71bf319756a47c6d"},
    {"bob plays", "e7eb0013282d221d"},
    {"bob starts a match", "71bf319756a47c6d"},
    {"bob plays", "17e0d2a05ae008ce"},
    {"bob starts a match", "71bf319756a47c6d"},
    {"bob plays", "65d591abd335c463"},
    {"ann's boxes", "cdd1e54109af02eb"},
    {"ann unlocks a box", "db0269a933ed4eb1"},
    {"ann speeds it up", "d9ac4858f03ae243"},
    {"ann pays the rest", "f4f1dd9c8382650e"},
    {"ann opens it", "3ccde112c2cae19a"},
    {"ann's free box", "1c881ee868cb7d89"},
    {"ann's shop", "cd8fa7270b351635"},
    {"ann buys a card", "38ef29e2de85894a"},
    {"ann buys them all", "3ae5bbdb64fb8785"},
    {"ann buys a box", "084edb26631d43e7"},
    {"ann buys cash", "6fabf0efb5d0692e"},
    {"ann buys the offer", "ce16f951f65579de"},
    {"ann refreshes the shop", "e438867f6b2f5360"},
    {"ann watches for a card", "033e34be7a9a109d"},
    {"ann watches for coins", "3185cfff2515495a"},
    {"ann watches for cash", "28fbe315b90e7643"},
    {"ann reads a card", "214cbab27c2020c5"},
    {"ann upgrades a card", "06dc1c50b350fc71"},
    {"ann lines up", "71bf319756a47c6d"},
    {"ann's ranking", "9eee2f050f2a6911"},
    {"ann opens a ranking box", "ab1936405f8ac595"},
    {"ann orders coins", "11fd7504a02ac704"},
    {"ann pays", "ee6454ec7a017f17"},
    {"ann orders the offer", "d3e0c0685ab5416d"},
    {"ann pays for it", "ee6454ec7a017f17"},
    {"ann reports an error", "71bf319756a47c6d"},
    {"a missing text", "71bf319756a47c6d"},
    {"ann's device token", "71bf319756a47c6d"},
    {"ann founds a club", "f5466cb37caa9c02"},
    {"ann's club", "532d0365aeb06a81"},
    {"bob finds it", "040655b71feb98c2"},
    {"bob joins", "fd298ba18a706dd0"},
    {"cid joins", "2ac356c7befe4821"},
    {"ann writes", "88ea3142ff4b9818"},
    {"the chat fills", "f2eb392beba27b75"},
    {"the chat fills", "99ac4af728459225"},
    {"the chat fills", "cf6a933a3510c5b1"},
    {"the chat fills", "7798471d319074a9"},
    {"the chat fills", "b3b9498322fa8d85"},
    {"the chat fills", "064a1e9104d85bd5"},
    {"the chat fills", "5061f4af2f3ecb20"},
    {"the chat fills", "837bbc836be3c44c"},
    {"the chat fills", "1c30d78852fc52cc"},
    {"the chat fills", "37a5e812d6d47850"},
    {"the chat fills", "6789fc9612646fc9"},
    {"the chat fills", "46f9dd486cf3ebbf"},
    {"the chat fills", "743ea4aedbc8aab5"},
    {"the chat fills", "af70820d50f2b517"},
    {"the chat fills", "f2d4894d0b074749"},
    {"the chat fills", "7e2b70520828dbff"},
    {"the chat fills", "d5a217aa5b448f9c"},
    {"the chat fills", "1236e9a56470a67e"},
    {"the chat fills", "902657eeaa03f364"},
    {"the chat fills", "2368c324c930032a"},
    {"the chat fills", "45bb3ab7107d8665"},
    {"the chat fills", "b3610e2408dc96d7"},
    {"the chat fills", "9501f74a88a365bd"},
    {"the chat fills", "3750e6b24586d843"},
    {"the chat fills", "02180e4baf04a98d"},
    {"the chat fills", "10dfdb75a17b90f7"},
    {"the chat fills", "8ff590482b105b22"},
    {"the chat fills", "4755f476b8d74680"},
    {"the chat fills", "d73f0d5361b2e026"},
    {"the chat fills", "8cfe0eac0a082808"},
    {"the chat fills", "fde7d6935a449751"},
    {"the chat fills", "b577d7a372d0cb67"},
    {"the chat fills", "c637b8c9d9fef9fd"},
    {"the chat fills", "9784ede6d8e0429f"},
    {"the chat fills", "b0709e0e899a1301"},
    {"the chat fills", "7b0bdef7411995c7"},
    {"the chat fills", "7bec0e4d414df508"},
    {"the chat fills", "c95b7397bf176d82"},
    {"the chat fills", "d54261619a246960"},
    {"the chat fills", "244608e878c222ee"},
    {"the chat fills", "b3950a992a6149f5"},
    {"the chat fills", "95e1f3b332e314ef"},
    {"the chat fills", "0b9531057a2ed01d"},
    {"the chat fills", "e6b50e4deb896e3b"},
    {"the chat fills", "74472b2592743f15"},
    {"the chat fills", "73ded07b301c5997"},
    {"the chat fills", "dfa47bc85a5ec3ba"},
    {"the chat fills", "3cd00b5b08ab9d50"},
    {"the chat fills", "2d307e4a81cf3bce"},
    {"the chat fills", "e0a604b5235e7f88"},
    {"the chat fills", "6053d9806e0cdcd9"},
    {"the chat fills", "88e6cc5a7eeabea7"},
    {"the chat fills", "0bf7f063aac9fee5"},
    {"the chat fills", "25b54997f73ea90f"},
    {"the chat fills", "71948f9e95ab4a79"},
    {"ann asks for a card", "3d100e89b988f718"},
    {"bob sees the request", "c8c2d66afaa81b0b"},
    {"cid sees the request", "92c4040c235f7fde"},
    {"bob donates", "d7b014ef382205d0"},
    {"cid sees the donation", "3acd98d0b781a44f"},
    {"ann is given a card", "f4a2814a6df1c1dd"},
    {"ann was given it once", "3acd98d0b781a44f"},
    {"cid invites", "d7dc558c3a045cb0"},
    {"bob sees the invitation", "60fec2c9547b95e4"},
    {"ann shares a replay", "4f0c558d0907b708"},
    {"bob sees the replay", "8b7904034937c110"},
    {"bob views it", "46596bf3e30371ff"},
    {"cid sees one view", "e3f15bbaff49f130"},
    {"the invitation has expired", "4c74bd7d0a4c3244"},
    {"cid invites again", "b270548f7d967bce"},
    {"cid withdraws it", "cf374a068293f148"},
    {"bob is renamed", "f9a2aa7bb87d51c6"},
    {"ann sees the new name", "e3e86215b33e999a"},
    {"eve is in no club", "08587cb919eabf12"},
    {"the club's page", "df125a11d8252fca"},
    {"the week's event", "ea8c21503727a0ce"},
    {"ann starts up, captain", "870db9d1aea6e2a7"},
    {"bob starts up, member", "f7932710b837cf12"},
    {"cid starts up, member", "97dead32ba45ab8d"},
    {"cid leaves", "71bf319756a47c6d"},
    {"bob sees cid leave", "4f699ae76d2b211b"},
    {"eve joins", "c9978ad7ddc45a32"},
    {"bob is kicked", "9fa66ad6e4ed79e4"},
    {"ann sees him go", "3f06ac6ccf61775d"},
    {"bob founds a closed club", "a3a80c1e687ed7e3"},
    {"cid asks to join", "c6b362a978b9258b"},
    {"the captain sees it", "d6edc4945f24851d"},
    {"bob rejects", "71bf319756a47c6d"},
    {"cid asks again", "c6b362a978b9258b"},
    {"bob accepts", "71bf319756a47c6d"},
    {"cid is in", "5061c669304e54e1"},
    {"cid speaks German now", "ffbce8d1fbd324fd"},
    {"cid starts up, no club", "e944a1d2f5e801c1"},
    {"bob starts up, captain", "5e9f8dc2807b3af2"},
    {"eve starts up", "69a80e903ddbf527"},
    {"ann starts up, configured", "193c31072e344bb0"},
    {"visitor start-up, configured", "4c49577a15da7720"},
    {"visitor start-up, maintenance", "49e262a80ead08b2"},
    {"ann's poll, maintenance", "8b9f91280249db27"},
    {"ann logs out", "71bf319756a47c6d"},
    {"ann is gone", "9b9ab83ae295c388"},
};
// clang-format on

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

template <typename Value>
void MaskSecrets(Value& value) {
  if (value.is_object()) {
    for (auto& [key, member] : value.items()) {
      if ((key == "ticket" || key == "referencia") && member.is_string() && member != "") {
        member = "<random>";
      } else {
        MaskSecrets(member);
      }
    }
  } else if (value.is_array()) {
    for (Value& item : value) MaskSecrets(item);
  }
}

class RecordedReplies : public BackendFixture {
protected:
  // Sends the request and keeps the digest of its reply under `step`.
  Reply Send(const std::string& step, const TestUser* user, const std::string& route,
             Fields fields = {}) {
    if (user) fields.emplace_back("ticket", user->ticket);
    const std::size_t slash = route.find('/');
    const std::string text =
        backend->Handle(route.substr(0, slash), route.substr(slash + 1), fields);
    // The game's own reader keeps members in order, as nlohmann's ordered type does.
    nlohmann::ordered_json reply = nlohmann::ordered_json::parse(text);
    Reply plain = Reply::parse(text);
    MaskSecrets(plain);
    MaskSecrets(reply);
    seen.push_back({step, fmt::format("{:016x}", Fnv1a(reply.dump()))});
    statuses.push_back(reply.value("status", 0));
    if (std::getenv("KICKVALE_PRINT_REPLY_DIGESTS") && statuses.back() != 0)
      std::printf("%s: %s\n", step.c_str(), text.substr(0, 300).c_str());
    return plain;
  }

  TestUser Join(const std::string& step, const std::string& name, const std::string& language) {
    const std::string device = "device of " + name;
    const Fields fields{
        {"nombre", name}, {"deviceuid", device}, {"idioma", language}, {"tipo_login", "1"}};
    const std::size_t before = seen.size();
    Send(step, nullptr, "Users/register", fields);
    const Reply reply = Reply::parse(
        backend->Handle("KVQConfig", "getData", {{"deviceuid", device}, {"idioma", language}}));
    seen.resize(before + 1);
    statuses.resize(before + 1);
    return {reply.at("usuario").at("id"), device, reply.at("Users").at("ticket")};
  }

  Reply StartUpOf(const std::string& step, TestUser& user, const std::string& language = "en") {
    const std::string text =
        backend->Handle("KVQConfig", "getData", {{"deviceuid", user.device}, {"idioma", language}});
    const Reply reply = Reply::parse(text);
    if (reply.at("status") == 0) user.ticket = reply.at("Users").at("ticket");
    nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(text);
    MaskSecrets(ordered);
    seen.push_back({step, fmt::format("{:016x}", Fnv1a(ordered.dump()))});
    statuses.push_back(reply.value("status", 0));
    return reply;
  }

  std::vector<std::pair<std::string, std::string>> seen;
  std::vector<int> statuses;
};

std::string ReplayLog(const Content& content, int rivalId) {
  Reply log{{"result", "1"},       {"division", "8"},     {"userName", "Ann"},
            {"rivalName", "REX"},  {"userLevel", "1"},    {"rivalLevel", "1"},
            {"rivalId", rivalId},  {"userKeeperId", "1"}, {"remoteKeeperId", "2"},
            {"userKeeperHp", "9"}, {"remoteKeeperHp", 9}, {"waitTimers", "0"},
            {"events", "1,6"}};
  for (const int id : content.cards.starterLineup) {
    const std::string kind = id < kFirstMagicId ? "Players" : "Magics";
    for (const char* side : {"user", "rival"}) log[side + kind].push_back({{"id", id}, {"lvl", 2}});
  }
  return log.dump();
}

TEST_F(RecordedReplies, EveryActionAnswersAsItDidBefore) {
  const int card = content.cards.starterLineup.front();
  const Fields wish{{"id_card", Field(card)}, {"card_type", "1"}};

  // A device without a user, and the game's first calls.
  Send("visitor url", nullptr, "KVQConfig/getURL", {{"version", "1.0"}});
  Send("visitor start-up", nullptr, "KVQConfig/getData", {{"deviceuid", "unknown"}});
  Send("visitor ticket", nullptr, "KVQConfig/refreshTicket", {{"deviceuid", "unknown"}});
  TestUser bob = Join("bob registers in Spanish", "Bob \"the\" <Boot> \\ ✓", "es");
  TestUser cid = Join("cid registers in French", "Cid", "fr");
  TestUser eve = Join("eve registers", "Eve", "en");
  Send("ann refreshes her ticket", nullptr, "KVQConfig/refreshTicket", {{"deviceuid", ann.device}});
  StartUpOf("ann starts up, new", ann);

  // Matches, and what they pay.
  Send("ann meets the computer", &ann, "Matches/initializeMatch", {{"rivalID", "-1"}});
  for (int i = 0; i < 3; ++i) {
    Send("ann starts a match", &ann, "Matches/startMatch");
    Send("ann wins", &ann, "Matches/storeMatchResult",
         {{"result", "1"}, {"userScore", "3"}, {"rivalScore", "1"}, {"rivalID", "-1"}});
  }
  Send("ann doubles the reward", &ann, "ADS/MatchRewardVideoWatched");
  Send("ann watches after a match", &ann, "ADS/AfterMatchVideoWatched");
  for (const char* result : {"0", "1", "1", "1"}) {
    Send("bob starts a match", &bob, "Matches/startMatch");
    Send("bob plays", &bob, "Matches/storeMatchResult",
         {{"result", result}, {"userScore", result}, {"rivalScore", "1"}, {"rivalID", "-1"}});
  }

  // Boxes, shop, collection, ranking, ads.
  Send("ann's boxes", &ann, "Boxes/refresh");
  Send("ann unlocks a box", &ann, "Boxes/startUnlock", {{"id", "1"}});
  Send("ann speeds it up", &ann, "ADS/BoxTimerVideoWatched", {{"id", "1"}});
  Send("ann pays the rest", &ann, "Boxes/deleteCountDown", {{"id", "1"}});
  Send("ann opens it", &ann, "Boxes/openBox", {{"id", "1"}, {"type", "1"}});
  Send("ann's free box", &ann, "Boxes/videoSeen");
  backend->SetBalances(ann.id, {.coins = 500, .cash = 5000, .stars = 60});
  const Reply tiles = Send("ann's shop", &ann, "Shop/getUserShop").at("ADS").at("cards");
  const auto buying = [](const Reply& tile) -> Fields {
    return {{"id", Field(tile.at("id"))}, {"rarity", "4"}, {"type", Field(tile.at("type"))}};
  };
  Send("ann buys a card", &ann, "Shop/buyCard", buying(tiles.at(0)));
  Send("ann buys them all", &ann, "Shop/buyAllCards", buying(tiles.at(1)));
  Send("ann buys a box", &ann, "Shop/buyBox", {{"type", "7"}});
  Send("ann buys cash", &ann, "Shop/buyCash", {{"type", "1"}});
  Send("ann buys the offer", &ann, "Shop/buyOffer");
  Send("ann refreshes the shop", &ann, "ADS/ShopRefreshVideoWatched");
  Send("ann watches for a card", &ann, "ADS/CardBuyVideoWatched", buying(tiles.back()));
  Send("ann watches for coins", &ann, "ADS/CoinsVideoWatched");
  Send("ann watches for cash", &ann, "ADS/CashVideoWatched");
  Send("ann reads a card", &ann, "Coleccion/getCardInfo", {{"cardID", "1"}, {"cardType", "1"}});
  backend->SetHolding(ann.id, card, {1, 40});
  Send("ann upgrades a card", &ann, "Coleccion/upgradeCard",
       {{"cardID", Field(card)}, {"cardType", "1"}});
  std::string players;
  std::string magic;
  for (auto id = content.cards.starterLineup.rbegin(); id != content.cards.starterLineup.rend();
       ++id) {
    (*id < kFirstMagicId ? players : magic) += Field(*id) + ",";
  }
  Send("ann lines up", &ann, "Coleccion/storeLineups",
       {{"lineupCards", players}, {"lineupMagic", magic}});
  Send("ann's ranking", &ann, "Ranking/getRanking");
  Send("ann opens a ranking box", &ann, "Ranking/openRankingBox", {{"id_season", "1"}});
  Send("ann orders coins", &ann, "InAPPPurchases/insertTemp",
       {{"data", R"({"orderId":"kickvale.coins.small"})"}});
  Send("ann pays", &ann, "InAPPPurchases/insertPago",
       {{"data", "p"}, {"receipt", "r"}, {"transactionID", "t"}, {"referencia", "r"}});
  Send("ann orders the offer", &ann, "InAPPPurchases/insertTempOffer",
       {{"data", R"({"orderId":"kickvale.offer.captain"})"}});
  Send("ann pays for it", &ann, "InAPPPurchases/insertPagoOffer",
       {{"data", "p"}, {"receipt", "r"}, {"transactionID", "u"}, {"referencia", "r"}});
  Send("ann reports an error", &ann, "Utils/reportError", {{"data", "d"}});
  Send("a missing text", nullptr, "Utils/setNewText",
       {{"section", "s"}, {"key", "k"}, {"text", "t"}});
  Send("ann's device token", &ann, "Users/setDeviceToken", {{"name", "t"}});

  // A club and its chat, seen by its captain, its members and an outsider.
  Send("ann founds a club", &ann, "Club/createClub",
       {{"name", "Élan Vale"}, {"desc", "Say \"hi\" ✓"}, {"is_open", "1"}, {"stars", "0"}});
  const Reply club = Send("ann's club", &ann, "Club/getClubData").at("Club");
  const std::string clubId = Field(club.at("id"));
  Send("bob finds it", &bob, "Club/searchClub", {{"name", "Élan"}});
  Send("bob joins", &bob, "Club/joinClub", {{"id_club", clubId}});
  Send("cid joins", &cid, "Club/joinClub", {{"id_club", clubId}});
  Send("ann writes", &ann, "Club/sendTextMessage", {{"msg", "Hello \"all\" <b>\\ é ✓"}});
  for (int i = 0; i < 55; ++i) {
    Send("the chat fills", i % 2 ? &bob : &cid, "Club/sendTextMessage",
         {{"msg", fmt::format("Message {}", i)}});
  }
  backend->SetHolding(bob.id, card, {1, 5});
  Send("ann asks for a card", &ann, "Club/requestCard", wish);
  Send("bob sees the request", &bob, "Club/getMessages");
  Send("cid sees the request", &cid, "Club/getMessages");
  Send("bob donates", &bob, "Club/donateCard",
       {{"id_card", Field(card)}, {"id_member", Field(ann.id)}, {"card_type", "1"}});
  Send("cid sees the donation", &cid, "Club/getMessages");
  Send("ann is given a card", &ann, "Club/getMessages");
  Send("ann was given it once", &ann, "Club/getMessages");
  Send("cid invites", &cid, "Club/sendMatch");
  Send("bob sees the invitation", &bob, "Club/getMessages");
  Send("ann shares a replay", &ann, "Club/sendReplay", {{"data", ReplayLog(content, eve.id)}});
  const Reply chat = Send("bob sees the replay", &bob, "Club/getMessages");
  std::string replayId;
  for (const Reply& message : chat.at("Club").at("messages")) {
    if (message.at("type") == "ReplayMessage") replayId = Field(message.at("id"));
  }
  Send("bob views it", &bob, "Club/viewReplay", {{"id", replayId}});
  Send("cid sees one view", &cid, "Club/getMessages");
  now += 400;
  Send("the invitation has expired", &bob, "Club/getMessages");
  Send("cid invites again", &cid, "Club/sendMatch");
  Send("cid withdraws it", &bob, "Club/deleteMatch", {{"id_user", Field(cid.id)}});
  Send("bob is renamed", &bob, "Users/setName", {{"name", "Robert"}});
  Send("ann sees the new name", &ann, "Club/getMessages");
  Send("eve is in no club", &eve, "Club/getMessages");
  Send("the club's page", &eve, "Club/getClubInfo", {{"id_club", clubId}});
  Send("the week's event", &ann, "Club/getEventInfo",
       {{"id_event", Field(club.at("event").at("id"))}});
  StartUpOf("ann starts up, captain", ann);
  StartUpOf("bob starts up, member", bob, "es");
  StartUpOf("cid starts up, member", cid, "fr");
  Send("cid leaves", &cid, "Club/leaveClub", {{"id_club", clubId}});
  Send("bob sees cid leave", &bob, "Club/getMessages");
  Send("eve joins", &eve, "Club/joinClub", {{"id_club", clubId}});
  Send("bob is kicked", &ann, "Club/kickMember", {{"id_user", Field(bob.id)}});
  Send("ann sees him go", &ann, "Club/getMessages");
  backend->SetBalances(bob.id, {.cash = 5000, .stars = 60});
  const Reply second = Send("bob founds a closed club", &bob, "Club/createClub",
                            {{"name", "Second"}, {"desc", "d"}, {"is_open", "0"}, {"stars", "0"}});
  const std::string secondId = Field(second.at("Club").at("club").at("id"));
  Send("cid asks to join", &cid, "Club/joinClub", {{"id_club", secondId}});
  Send("the captain sees it", &bob, "Club/getMessages");
  Send("bob rejects", &bob, "Club/rejectMember", {{"id_user", Field(cid.id)}});
  Send("cid asks again", &cid, "Club/joinClub", {{"id_club", secondId}});
  Send("bob accepts", &bob, "Club/acceptMember", {{"id_user", Field(cid.id)}});
  Send("cid is in", &cid, "Club/getMessages");
  Send("cid speaks German now", &cid, "Users/selectLanguage", {{"language", "de"}});
  StartUpOf("cid starts up, no club", cid, "de");
  StartUpOf("bob starts up, captain", bob, "es");
  StartUpOf("eve starts up", eve);

  // What a change of configuration and maintenance make of the start-up.
  backend->OverrideConfig("config_turntime", 55);
  StartUpOf("ann starts up, configured", ann);
  Send("visitor start-up, configured", nullptr, "KVQConfig/getData", {{"deviceuid", "unknown"}});
  backend->SetMaintenance(true);
  Send("visitor start-up, maintenance", nullptr, "KVQConfig/getData", {{"deviceuid", "unknown"}});
  Send("ann's poll, maintenance", &ann, "Club/getMessages");
  backend->SetMaintenance(false);
  Send("ann logs out", &ann, "Users/logout");
  Send("ann is gone", &ann, "Club/getMessages");

  if (std::getenv("KICKVALE_PRINT_REPLY_DIGESTS")) {
    for (std::size_t i = 0; i < seen.size(); ++i) {
      std::printf("    {\"%s\", \"%s\"},  // status %d\n", seen[i].first.c_str(),
                  seen[i].second.c_str(), statuses[i]);
    }
  }
  ASSERT_EQ(seen.size(), kRecorded.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].first, kRecorded[i].step) << "step " << i;
    EXPECT_EQ(seen[i].second, kRecorded[i].digest) << "step " << i << ": " << seen[i].first;
  }
}

}  // namespace
}  // namespace kv::server

// Replies as the game reads them: every action that the game sends, by users in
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
#include "support/guest.h"

namespace kv::server {
namespace {

// One step of the recording. Names may repeat, as "the chat fills" does, so a step is known by its
// position in the table and the name serves to check that position.
struct Recorded {
  const char* step;
  const char* digest;
};

// clang-format off
const std::vector<Recorded> kRecorded{
    {"visitor url", "1ef22e00a2fb6da1"},
    {"visitor start-up", "760b8a13d388d654"},
    {"visitor ticket", "c60e80202a2e62c7"},
    {"bob registers in Spanish", "5ffe340df26cef7a"},
    {"cid registers in French", "2ebd4c6859b6d9c1"},
    {"eve registers", "6707071b9aaf82c9"},
    {"ann refreshes her ticket", "1a52bb1e1ee42d14"},
    {"ann starts up, new", "093dd853f9761991"},
    {"ann meets the computer", "f8ce5f6748da87e5"},
    {"ann starts a match", "71bf319756a47c6d"},
    {"ann wins", "6d7c4022e554b049"},
    {"ann meets the computer", "786515a5e0311e5d"},
    {"ann starts a match", "71bf319756a47c6d"},
    {"ann wins", "4de99822287bdd1b"},
    {"ann meets the computer", "194ed9aede14b164"},
    {"ann starts a match", "71bf319756a47c6d"},
    {"ann wins", "b1989b853cfdcaa9"},
    {"ann doubles the reward", "a3b5a9ec13cb5fd9"},
    {"ann watches after a match", "e966f1083cc603e7"},
    {"bob meets the computer", "ecbf00053d803fd9"},
    {"bob starts a match", "71bf319756a47c6d"},
    {"bob plays", "b4758ff3d7f97d5b"},
    {"bob meets the computer", "d383c4498635e85c"},
    {"bob starts a match", "71bf319756a47c6d"},
    {"bob plays", "7385e005df81dcb3"},
    {"bob meets the computer", "71f5eb4e495bc921"},
    {"bob starts a match", "71bf319756a47c6d"},
    {"bob plays", "b83c8726b4491e46"},
    {"bob meets the computer", "0728c2fc6e8c4028"},
    {"bob starts a match", "71bf319756a47c6d"},
    {"bob plays", "8b272bed9624854e"},
    {"ann's boxes", "e5f38b594230cabe"},
    {"ann unlocks a box", "f94bba68f2c762e3"},
    {"ann speeds it up", "bf02d4391d9ad2ac"},
    {"ann pays the rest", "3a4ee6644b691bad"},
    {"ann opens it", "0b3c1b1dcbaa6f7f"},
    {"ann's free box", "0448c5b7613b46f4"},
    {"ann's shop", "d401e223c07b08c5"},
    {"ann buys a card", "7b3b3ce062cc9473"},
    {"ann buys them all", "67285ce69f789cd8"},
    {"ann buys a box", "a2a1240add69cf2c"},
    {"ann buys cash", "92e24d4c652115ce"},
    {"ann buys the offer", "aeb99a61a4e69fef"},
    {"ann refreshes the shop", "75a4f07d0f876a8e"},
    {"ann watches for a card", "033e34be7a9a109d"},
    {"ann watches for coins", "4fb5f562b125a4d8"},
    {"ann watches for cash", "09eb7d0ca39755e5"},
    {"ann reads a card", "36cc34d901edd812"},
    {"ann upgrades a card", "7fe8dfb7224adce3"},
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
    {"ann founds a club", "d3024e9ca85fdf52"},
    {"ann's club", "abcd5469ea8c874b"},
    {"bob finds it", "040655b71feb98c2"},
    {"bob joins", "87ca7112c2d19168"},
    {"cid joins", "a29b52220e1f358f"},
    {"ann writes", "fa57ed5039927e56"},
    {"the chat fills", "02ebdd2d61144f77"},
    {"the chat fills", "1f081ff5bde4f533"},
    {"the chat fills", "f8f4b6f84ed2bd3b"},
    {"the chat fills", "f53f367c4cbad90f"},
    {"the chat fills", "85eab98767c65a27"},
    {"the chat fills", "6c55f0ae583f69bb"},
    {"the chat fills", "cbe70ea7cd18732a"},
    {"the chat fills", "11dcd3fd6d95ed9a"},
    {"the chat fills", "ce714212a196f0f6"},
    {"the chat fills", "193c43d93b89ca76"},
    {"the chat fills", "87d72e34b2988b33"},
    {"the chat fills", "1bbe060f96626f4d"},
    {"the chat fills", "717f07616454d0f7"},
    {"the chat fills", "7879d956cae39175"},
    {"the chat fills", "6aa3644fb5ec9253"},
    {"the chat fills", "925aa138608c5fad"},
    {"the chat fills", "0a31a2b80b7d082a"},
    {"the chat fills", "1d2ea1090c652428"},
    {"the chat fills", "baa68c385f3d7122"},
    {"the chat fills", "a7ce7585a021460c"},
    {"the chat fills", "17fec060e207d9b3"},
    {"the chat fills", "e340a8ecb9c20679"},
    {"the chat fills", "23cf34833586de7b"},
    {"the chat fills", "5570f728ec9445ed"},
    {"the chat fills", "eb580a623c30c2c3"},
    {"the chat fills", "fcebee8164d51e91"},
    {"the chat fills", "32b9480d52f84ae0"},
    {"the chat fills", "a2afef6106c8472a"},
    {"the chat fills", "2593b436f67a4584"},
    {"the chat fills", "2eea99fd9d49af0a"},
    {"the chat fills", "7c68b002e49578bb"},
    {"the chat fills", "e90f1dedac0f7565"},
    {"the chat fills", "3b310cf484b2c63f"},
    {"the chat fills", "3e99ec5630e8d52d"},
    {"the chat fills", "609d6963e39a987b"},
    {"the chat fills", "3c9fac4676534885"},
    {"the chat fills", "77e601c231f752fe"},
    {"the chat fills", "97a4ba3c44611a54"},
    {"the chat fills", "bb5f6db2d0b414a6"},
    {"the chat fills", "07d82b3146601d78"},
    {"the chat fills", "e11552ae75e2d463"},
    {"the chat fills", "a61fe549eb8e6b19"},
    {"the chat fills", "1a48ac84a30115bb"},
    {"the chat fills", "ed941f6724f6a45d"},
    {"the chat fills", "c777ee6d4083fa1b"},
    {"the chat fills", "894cfde5881db129"},
    {"the chat fills", "11bbc0656964c200"},
    {"the chat fills", "8198fcdeb21c15da"},
    {"the chat fills", "5a6948328f61be54"},
    {"the chat fills", "eb3e3c1c86c1d5ea"},
    {"the chat fills", "721042fcaeba556b"},
    {"the chat fills", "d4a218f7d86b5cc5"},
    {"the chat fills", "b3cac2e48977c7df"},
    {"the chat fills", "006c66452d6e7f7d"},
    {"the chat fills", "bc141c2f4906117b"},
    {"ann asks for a card", "32546c9ee85bd8aa"},
    {"bob sees the request", "5f40d2b57f68336b"},
    {"cid sees the request", "2846e793f9b58642"},
    {"bob donates", "f7e2c367918769cb"},
    {"cid sees the donation", "705a0c73f20c0097"},
    {"ann is given a card", "2d4e3281cac94585"},
    {"ann was given it once", "705a0c73f20c0097"},
    {"cid invites", "c834081c1396c50a"},
    {"bob sees the invitation", "00a2d299f13d0d14"},
    {"ann shares a replay", "d33fc02739070133"},
    {"bob sees the replay", "997df5ddbb95591f"},
    {"bob views it", "3c883abde534a474"},
    {"cid sees one view", "2f2e8184a01c5beb"},
    {"the invitation has expired", "7a998c6fef345513"},
    {"cid invites again", "32e8854ea3dcf4b4"},
    {"cid withdraws it", "cf374a068293f148"},
    {"bob is renamed", "9e45d5f357228bc4"},
    {"ann sees the new name", "d56ca2a35d45fe87"},
    {"eve is in no club", "08587cb919eabf12"},
    {"the club's page", "df125a11d8252fca"},
    {"the week's event", "ea8c21503727a0ce"},
    {"ann starts up, captain", "b1fc979fef22b2c1"},
    {"bob starts up, member", "fc9511a9b1827a1b"},
    {"cid starts up, member", "ed7aefdead751ab5"},
    {"cid leaves", "71bf319756a47c6d"},
    {"bob sees cid leave", "0ecfcf67f3543e6e"},
    {"eve joins", "df4c85b9b854d558"},
    {"bob is kicked", "8b7fdfe480f3ce4c"},
    {"ann sees him go", "2f99749d15fe1408"},
    {"bob founds a closed club", "aba292f48c4148ca"},
    {"cid asks to join", "c6b362a978b9258b"},
    {"the captain sees it", "9f9253039f30613d"},
    {"bob rejects", "71bf319756a47c6d"},
    {"cid asks again", "c6b362a978b9258b"},
    {"bob accepts", "71bf319756a47c6d"},
    {"cid is in", "eb877823fad7a9e1"},
    {"cid speaks German now", "31d1389611761940"},
    {"cid starts up, no club", "376dc60e97c68aab"},
    {"bob starts up, captain", "8be5189b78e171de"},
    {"eve starts up", "647f94aa4bfe82d3"},
    {"ann starts up, configured", "b587b18561ae62fe"},
    {"visitor start-up, configured", "d85ef271d41899ca"},
    {"visitor start-up, maintenance", "17fa0146221e77e0"},
    {"ann's poll, maintenance", "8b9f91280249db27"},
    {"ann logs out", "71bf319756a47c6d"},
    {"ann is gone", "9b9ab83ae295c388"},
};
// clang-format on

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // The cast matters for text outside ASCII. Where char is signed, the byte 0xC3 that begins "É"
    // would otherwise be widened to a value with its upper 56 bits set and change the hash. The
    // exclusive or has to come before the multiplication, as the other order gives a different
    // hash.
    hash ^= static_cast<unsigned char>(c);
    // The product wraps modulo 2 to the 64th, which unsigned arithmetic defines, so digests are
    // the same on each platform.
    hash *= 1099511628211ull;
  }
  return hash;
}

// A template because it runs on two JSON types, the sorted Reply and the ordered one. It changes
// the value in place, walks down through objects and arrays and leaves other values as they are.
template <typename Value>
void MaskSecrets(Value& value) {
  if (value.is_object()) {
    for (auto& [key, member] : value.items()) {
      // An empty string is left alone, so a reply that begins to give a ticket, or stops giving
      // one, still changes its digest. A value under these keys that isn't a string is walked
      // through like any other member.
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
    // Without a user the request goes out with no ticket, as from a device that isn't known yet.
    // The fields are this call's own copy, so a list that the caller uses again, such as a wish,
    // doesn't collect tickets.
    if (user) fields.emplace_back("ticket", user->ticket);
    // Splits "Club/joinClub" into "Club" and "joinClub". The route must contain a slash.
    const std::size_t slash = route.find('/');
    const std::string text =
        backend->Handle(route.substr(0, slash), route.substr(slash + 1), fields, Spent());
    // The game's own reader keeps members in order, as nlohmann's ordered type does.
    nlohmann::ordered_json reply = nlohmann::ordered_json::parse(text);
    // The text is parsed twice: the sorted form is for callers to look members up in, the ordered
    // one for the digest.
    Reply plain = Reply::parse(text);
    MaskSecrets(plain);
    MaskSecrets(reply);
    // The digest is taken from the dump of the parsed reply, so spacing and the style of escapes
    // in the text don't count, while values and the order of members do. It is padded to 16
    // digits, because the table holds leading zeros, as in "006c66452d6e7f7d".
    seen.push_back({step, fmt::format("{:016x}", Fnv1a(reply.dump()))});
    statuses.push_back(reply.value("status", 0));
    // While recording, the start of each reply with a status other than 0 is shown, so that a step
    // that is refused by mistake isn't pasted into the table unnoticed.
    if (std::getenv("KICKVALE_PRINT_REPLY_DIGESTS") && statuses.back() != 0)
      std::printf("%s: %s\n", step.c_str(), text.substr(0, 300).c_str());
    // The caller gets the masked form. A ticket can't be taken from it, which is why Join and
    // StartUpOf call the backend themselves.
    return plain;
  }

  // Registers a guest through Send, which records the step, and returns a user that can send
  // requests. The device is derived from the name, so two users must not share a name.
  TestUser Join(const std::string& step, const std::string& name, const std::string& language) {
    const std::string device = "device of " + name;
    const std::size_t before = seen.size();
    Send(step, nullptr, "Users/register", GuestRegistration(name, device, language));
    // This start-up only fetches the id and a ticket that isn't masked. It goes past Send and so
    // leaves no step in the recording.
    const Reply reply = Reply::parse(
        backend->Handle("KVQConfig", "getData", {{"deviceuid", device}, {"idioma", language}}));
    seen.resize(before + 1);
    statuses.resize(before + 1);
    return {reply.at("usuario").at("id"), device, reply.at("Users").at("ticket")};
  }

  // Starts the game up for a user who already has a device, and records the reply as Send does. It
  // sends no ticket but stores the new one in the user, so later requests carry it. Unlike Send it
  // returns the reply unmasked.
  Reply StartUpOf(const std::string& step, TestUser& user, const std::string& language = "en") {
    const std::string text = backend->Handle(
        "KVQConfig", "getData", {{"deviceuid", user.device}, {"idioma", language}}, Spent());
    const Reply reply = Reply::parse(text);
    // The ticket is read only from a successful reply. Otherwise the user keeps the old one.
    if (reply.at("status") == 0) user.ticket = reply.at("Users").at("ticket");
    // Masking works on a second parse, so the real ticket stays in the reply that is returned.
    nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(text);
    MaskSecrets(ordered);
    seen.push_back({step, fmt::format("{:016x}", Fnv1a(ordered.dump()))});
    statuses.push_back(reply.value("status", 0));
    return reply;
  }

  // A buffer that a longer reply has been written into, as the server hands in the one that it
  // sent last.
  static std::string Spent() {
    // 131,072 characters that aren't JSON. If any of them were left behind a shorter reply,
    // parsing it would fail.
    std::string spent(1 << 17, 'x');
    // Exactly 12 characters replace 12, so the length stays the same. A reply that failed to
    // overwrite the beginning would show this status.
    spent.replace(0, 12, R"({"status":7,)");
    return spent;
  }

  // Step names with their digests, in the order sent. This list and the statuses grow together,
  // one entry a step, because the printout at the end reads both by the same index.
  std::vector<std::pair<std::string, std::string>> seen;
  std::vector<int> statuses;
};

// Makes the log of a short match for the club's chat. Numbers appear both as text and as plain
// numbers, such as "9" for one keeper and 9 for the other, so the reply depends on how both forms
// are read.
std::string ReplayLog(const Content& content, int rivalId) {
  Reply log{{"result", "1"},       {"division", "8"},     {"userName", "Ann"},
            {"rivalName", "REX"},  {"userLevel", "1"},    {"rivalLevel", "1"},
            {"rivalId", rivalId},  {"userKeeperId", "1"}, {"remoteKeeperId", "2"},
            {"userKeeperHp", "9"}, {"remoteKeeperHp", 9}, {"waitTimers", "0"},
            {"events", "1,6"}};
  for (const int id : content.cards.starterLineup) {
    const std::string kind = id < kFirstMagicId ? "Players" : "Magics";
    // The keys are put together from side and kind: userPlayers, rivalPlayers, userMagics and
    // rivalMagics. The first push_back to a missing key turns its null into an array. Both sides
    // get the same cards.
    for (const char* side : {"user", "rival"}) log[side + kind].push_back({{"id", id}, {"lvl", 2}});
  }
  return log.dump();
}

// Runs one long story on a single backend. Each step builds on the state and the clock left by
// those before it, so a step that is added, moved or removed can change the digests after it, and
// the table has to follow in number and order.
TEST_F(RecordedReplies, EveryActionAnswersAsItDidBefore) {
  const int card = content.cards.starterLineup.front();
  const Fields wish{{"id_card", Field(card)}, {"card_type", "1"}};

  // A device without a user, and the game's first calls.
  Send("visitor url", nullptr, "KVQConfig/getURL", {{"version", "1.0"}});
  Send("visitor start-up", nullptr, "KVQConfig/getData", {{"deviceuid", "unknown"}});
  Send("visitor ticket", nullptr, "KVQConfig/refreshTicket", {{"deviceuid", "unknown"}});
  // Quotes, angle brackets, a backslash and a check mark in the name try the escaping of each
  // reply that shows bob until he is renamed.
  TestUser bob = Join("bob registers in Spanish", "Bob \"the\" <Boot> \\ ✓", "es");
  TestUser cid = Join("cid registers in French", "Cid", "fr");
  TestUser eve = Join("eve registers", "Eve", "en");
  // The ticket in this reply is masked and not kept. The start-up on the next line gives ann the
  // one that she uses from here on.
  Send("ann refreshes her ticket", nullptr, "KVQConfig/refreshTicket", {{"deviceuid", ann.device}});
  StartUpOf("ann starts up, new", ann);

  // Matches, and what they pay.
  for (int i = 0; i < 3; ++i) {
    Send("ann meets the computer", &ann, "Matches/initializeMatch", {{"rivalID", "-1"}});
    // The reply holds nothing about the user or the match: its digest is the same in each round,
    // for ann and for bob, and again for other bare confirmations such as leaving a club or
    // logging out.
    Send("ann starts a match", &ann, "Matches/startMatch");
    // Without this wait the result would come too early to be credited as a whole match.
    now += kMatchSeconds;
    Send("ann wins", &ann, "Matches/storeMatchResult",
         {{"result", "1"}, {"userScore", "3"}, {"rivalScore", "1"}, {"rivalID", "-1"}});
  }
  Send("ann doubles the reward", &ann, "ADS/MatchRewardVideoWatched");
  Send("ann watches after a match", &ann, "ADS/AfterMatchVideoWatched");
  // One draw, then three wins.
  for (const char* result : {"0", "1", "1", "1"}) {
    Send("bob meets the computer", &bob, "Matches/initializeMatch", {{"rivalID", "-1"}});
    Send("bob starts a match", &bob, "Matches/startMatch");
    now += kMatchSeconds;
    Send("bob plays", &bob, "Matches/storeMatchResult",
         {{"result", result}, {"userScore", result}, {"rivalScore", "1"}, {"rivalID", "-1"}});
  }

  // Boxes, shop, collection, ranking, ads.
  Send("ann's boxes", &ann, "Boxes/refresh");
  // The next four steps belong together: the countdown of the box has to be started before a video
  // can shorten it, and has to be over before the box is opened.
  Send("ann unlocks a box", &ann, "Boxes/startUnlock", {{"id", "1"}});
  Send("ann speeds it up", &ann, "ADS/BoxTimerVideoWatched", {{"id", "1"}});
  Send("ann pays the rest", &ann, "Boxes/deleteCountDown", {{"id", "1"}});
  Send("ann opens it", &ann, "Boxes/openBox", {{"id", "1"}, {"type", "1"}});
  Send("ann's free box", &ann, "Boxes/videoSeen");
  // Replaces what the matches paid, so the purchases below start from fixed amounts that don't
  // depend on the rewards.
  backend->SetBalances(ann.id, {.coins = 500, .cash = 5000, .stars = 60});
  const Reply tiles = Send("ann's shop", &ann, "Shop/getUserShop").at("ADS").at("cards");
  // Takes id and type from the tile itself, so the requests follow what the shop has offered and
  // no card has to be named here.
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
  // At level 1 with 40 copies the card can be upgraded. The cash comes from what the purchases
  // have left.
  backend->SetHolding(ann.id, card, {1, 40});
  Send("ann upgrades a card", &ann, "Coleccion/upgradeCard",
       {{"cardID", Field(card)}, {"cardType", "1"}});
  std::string players;
  std::string magic;
  // Goes through the starter lineup backwards, so the stored order differs from the one ann began
  // with, and sorts ids into the two lists. Ids 1, 2 and 101 would give "2,1," for the players and
  // "101," for the magics.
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
  // Carries another transactionID than the payment before it, so it can't pass for a repeat of
  // that one.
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
  // Read from the reply, as are the ids of the event, the replay and the second club, so the story
  // doesn't depend on how ids are given out.
  const std::string clubId = Field(club.at("id"));
  Send("bob finds it", &bob, "Club/searchClub", {{"name", "Élan"}});
  Send("bob joins", &bob, "Club/joinClub", {{"id_club", clubId}});
  Send("cid joins", &cid, "Club/joinClub", {{"id_club", clubId}});
  // Quotes, a tag, a backslash and letters outside ASCII go through the chat here, and come back
  // in the replies that list the messages.
  Send("ann writes", &ann, "Club/sendTextMessage", {{"msg", "Hello \"all\" <b>\\ é ✓"}});
  // The two members take turns, cid with the even numbers and bob with the odd ones. The number in
  // each text makes the messages distinct, so a lost or misplaced one shows in a digest.
  for (int i = 0; i < 55; ++i) {
    Send("the chat fills", i % 2 ? &bob : &cid, "Club/sendTextMessage",
         {{"msg", fmt::format("Message {}", i)}});
  }
  // Gives bob copies to spare for the donation below. It has to come before that step, and the
  // level stays at 1.
  backend->SetHolding(bob.id, card, {1, 5});
  Send("ann asks for a card", &ann, "Club/requestCard", wish);
  Send("bob sees the request", &bob, "Club/getMessages");
  Send("cid sees the request", &cid, "Club/getMessages");
  Send("bob donates", &bob, "Club/donateCard",
       {{"id_card", Field(card)}, {"id_member", Field(ann.id)}, {"card_type", "1"}});
  Send("cid sees the donation", &cid, "Club/getMessages");
  // Ann's first poll after the donation hands her the card, so it differs from what cid, who only
  // looks on, was sent.
  Send("ann is given a card", &ann, "Club/getMessages");
  // The second poll must hand over nothing more: its digest is the same as that of cid's poll
  // after the donation.
  Send("ann was given it once", &ann, "Club/getMessages");
  Send("cid invites", &cid, "Club/sendMatch");
  Send("bob sees the invitation", &bob, "Club/getMessages");
  // The rival in the log is eve, who is in no club at this point.
  Send("ann shares a replay", &ann, "Club/sendReplay", {{"data", ReplayLog(content, eve.id)}});
  const Reply chat = Send("bob sees the replay", &bob, "Club/getMessages");
  std::string replayId;
  // The chat holds texts, a request and an invitation as well, so the replay is found by its type.
  // If there were several, the last one listed would win. With none the id would stay empty.
  for (const Reply& message : chat.at("Club").at("messages")) {
    if (message.at("type") == "ReplayMessage") replayId = Field(message.at("id"));
  }
  Send("bob views it", &bob, "Club/viewReplay", {{"id", replayId}});
  // Bob's view must show up for another member too, so cid polls once more.
  Send("cid sees one view", &cid, "Club/getMessages");
  // The only time that passes in the club part, and enough for cid's invitation to lapse. It has
  // to come after the steps in which the invitation is still open.
  now += 400;
  Send("the invitation has expired", &bob, "Club/getMessages");
  Send("cid invites again", &cid, "Club/sendMatch");
  // The request goes out under bob's ticket and names the member whose invitation is to go.
  Send("cid withdraws it", &bob, "Club/deleteMatch", {{"id_user", Field(cid.id)}});
  Send("bob is renamed", &bob, "Users/setName", {{"name", "Robert"}});
  // Messages that bob wrote under his old name are in the chat by now, so this poll shows what a
  // new name does to them.
  Send("ann sees the new name", &ann, "Club/getMessages");
  Send("eve is in no club", &eve, "Club/getMessages");
  // Eve asks from outside: she joins the club only further down.
  Send("the club's page", &eve, "Club/getClubInfo", {{"id_club", clubId}});
  Send("the week's event", &ann, "Club/getEventInfo",
       {{"id_event", Field(club.at("event").at("id"))}});
  // The same action as at the beginning, now for a captain and two members. Each start-up also
  // brings the user a fresh ticket.
  StartUpOf("ann starts up, captain", ann);
  StartUpOf("bob starts up, member", bob, "es");
  StartUpOf("cid starts up, member", cid, "fr");
  Send("cid leaves", &cid, "Club/leaveClub", {{"id_club", clubId}});
  Send("bob sees cid leave", &bob, "Club/getMessages");
  Send("eve joins", &eve, "Club/joinClub", {{"id_club", clubId}});
  // Being put out of the first club leaves bob free to found one of his own.
  Send("bob is kicked", &ann, "Club/kickMember", {{"id_user", Field(bob.id)}});
  Send("ann sees him go", &ann, "Club/getMessages");
  // Founding a club is paid for, so bob is given cash first, whatever his matches have earned.
  backend->SetBalances(bob.id, {.cash = 5000, .stars = 60});
  // With is_open at 0 a request to join doesn't make a member at once but waits for the captain,
  // as the next steps go through.
  const Reply second = Send("bob founds a closed club", &bob, "Club/createClub",
                            {{"name", "Second"}, {"desc", "d"}, {"is_open", "0"}, {"stars", "0"}});
  const std::string secondId = Field(second.at("Club").at("club").at("id"));
  Send("cid asks to join", &cid, "Club/joinClub", {{"id_club", secondId}});
  Send("the captain sees it", &bob, "Club/getMessages");
  Send("bob rejects", &bob, "Club/rejectMember", {{"id_user", Field(cid.id)}});
  // A rejected user may ask again, and the reply has the same digest as the first time.
  Send("cid asks again", &cid, "Club/joinClub", {{"id_club", secondId}});
  Send("bob accepts", &bob, "Club/acceptMember", {{"id_user", Field(cid.id)}});
  Send("cid is in", &cid, "Club/getMessages");
  // Stores the language for the user. The start-up on the next line also sends "de", so the two
  // agree.
  Send("cid speaks German now", &cid, "Users/selectLanguage", {{"language", "de"}});
  StartUpOf("cid starts up, no club", cid, "de");
  StartUpOf("bob starts up, captain", bob, "es");
  StartUpOf("eve starts up", eve);

  // What a change of configuration and maintenance make of the start-up.
  backend->OverrideConfig("config_turntime", 55);
  StartUpOf("ann starts up, configured", ann);
  // The setting reaches devices without a user as well: this digest differs from that of the same
  // request at the beginning.
  Send("visitor start-up, configured", nullptr, "KVQConfig/getData", {{"deviceuid", "unknown"}});
  backend->SetMaintenance(true);
  Send("visitor start-up, maintenance", nullptr, "KVQConfig/getData", {{"deviceuid", "unknown"}});
  // A user who is already playing learns of the maintenance from an ordinary poll, not only at a
  // start-up.
  Send("ann's poll, maintenance", &ann, "Club/getMessages");
  // Lifted again, so that the last two replies come from the logout and not from the maintenance.
  backend->SetMaintenance(false);
  Send("ann logs out", &ann, "Users/logout");
  // The ticket is the one that ann had before logging out, and it no longer gets her the chat.
  Send("ann is gone", &ann, "Club/getMessages");

  // Comes before the checks, since a wrong number of steps ends the test at the ASSERT below and
  // the new table would never be printed. The rows are in the form of kRecorded, with the status
  // as a comment for the reader.
  if (std::getenv("KICKVALE_PRINT_REPLY_DIGESTS")) {
    for (std::size_t i = 0; i < seen.size(); ++i) {
      std::printf("    {\"%s\", \"%s\"},  // status %d\n", seen[i].first.c_str(),
                  seen[i].second.c_str(), statuses[i]);
    }
  }
  // Has to stop the test, because the loop indexes kRecorded up to the number of steps sent.
  ASSERT_EQ(seen.size(), kRecorded.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // The name is compared apart from the digest, so a step out of place can be told from a reply
    // that has changed. Both checks let the loop go on, so one run lists all the differences.
    EXPECT_EQ(seen[i].first, kRecorded[i].step) << "step " << i;
    EXPECT_EQ(seen[i].second, kRecorded[i].digest) << "step " << i << ": " << seen[i].first;
  }
}

}  // namespace
}  // namespace kv::server

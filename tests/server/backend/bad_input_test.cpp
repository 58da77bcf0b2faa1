/*
 * Sends the backend requests that are broken in one way at a time and expects an error status with
 * nothing stored. kActions holds one well-formed request for each action, and the first test keeps
 * it equal to the shared endpoints and to the server's own table. The next two tests therefore
 * reach every action when they spoil its fields or its ticket. The last two try values and texts
 * that can be read but are not allowed, next to similar ones that must pass.
 */
#include <fmt/core.h>

#include "protocol/actions.h"
#include "protocol/social_identity.h"
#include "server/backend/backend_fixture.h"
#include "server/backend/controllers/controllers.h"
#include "support/guest.h"

namespace kv::server {
namespace {

using BackendBadInput = BackendFixture;

// A request whose fields can all be read, though the rules may still refuse it. Where needsTicket
// is false, the unknown ticket test does not expect a default TestUser to be turned away; a forged
// ticket is turned away for both kinds.
struct WellFormed {
  std::string route;
  Fields fields;
  bool needsTicket = true;
};

const Fields kShopCard{{"id", "1"}, {"type", "1"}};
const std::string kAccessToken = "a secret";
// The id is computed from the token, so the two fields agree. Constants at namespace scope are
// initialized from top to bottom, so this must stay below kAccessToken and above kActions, which
// copies its entries.
const Fields kSocialLogin{{"fbID", protocol::SocialIdOf(kAccessToken)},
                          {"accessToken", kAccessToken}};
const Fields kConfirmation{
    {"data", "p"}, {"receipt", "r"}, {"transactionID", "t"}, {"referencia", "r"}};

// Every field that each action reads.
const std::vector<WellFormed> kActions{
    {"KVQConfig/getURL", {{"version", "1.0"}}, false},
    {"KVQConfig/getData", {{"deviceuid", "d"}}, false},
    {"KVQConfig/refreshTicket", {{"deviceuid", "d"}}, false},
    {"Users/register", GuestRegistration("n", "d"), false},
    {"Users/vincularFB", kSocialLogin, false},
    {"Users/recuperarFB", {kSocialLogin[0], kSocialLogin[1], {"device", "d"}}, false},
    {"Users/setName", {{"name", "n"}}},
    {"Users/selectLanguage", {{"language", "en"}}},
    {"Users/setDeviceToken", {{"name", "t"}}},
    {"Users/logout"},
    {"Utils/setNewText", {{"section", "s"}, {"key", "k"}, {"text", "t"}}, false},
    {"Utils/reportError", {{"data", "d"}}},
    {"Matches/initializeMatch", {{"rivalID", "-1"}}},
    {"Matches/startMatch"},
    {"Matches/storeMatchResult",
     {{"result", "1"}, {"userScore", "1"}, {"rivalScore", "0"}, {"rivalID", "-1"}}},
    {"Coleccion/storeLineups", {{"lineupCards", "1,"}, {"lineupMagic", "101,"}}},
    {"Coleccion/upgradeCard", {{"cardID", "1"}, {"cardType", "1"}}},
    {"Coleccion/getCardInfo", {{"cardID", "1"}, {"cardType", "1"}}},
    {"Ranking/getRanking"},
    {"Ranking/openRankingBox", {{"id_season", "1"}}},
    {"Boxes/refresh"},
    {"Boxes/startUnlock", {{"id", "1"}}},
    {"Boxes/deleteCountDown", {{"id", "1"}}},
    {"Boxes/openBox", {{"id", "1"}, {"type", "1"}}},
    {"Boxes/videoSeen"},
    {"Shop/getUserShop"},
    {"Shop/buyCard", kShopCard},
    {"Shop/buyAllCards", kShopCard},
    {"Shop/buyBox", {{"type", "7"}}},
    {"Shop/buyCash", {{"type", "1"}}},
    {"Shop/buyOffer"},
    {"InAPPPurchases/insertTemp", {{"data", R"({"orderId":"p"})"}}},
    {"InAPPPurchases/insertTempOffer", {{"data", R"({"orderId":"p"})"}}},
    {"InAPPPurchases/insertPago", kConfirmation},
    {"InAPPPurchases/insertPagoOffer", kConfirmation},
    {"Club/createClub", {{"name", "Vale"}, {"desc", "d"}, {"is_open", "1"}, {"stars", "0"}}},
    {"Club/searchClub", {{"name", "n"}}},
    {"Club/joinClub", {{"id_club", "1"}}},
    {"Club/getClubData"},
    {"Club/acceptMember", {{"id_user", "1"}}},
    {"Club/rejectMember", {{"id_user", "1"}}},
    {"Club/kickMember", {{"id_user", "1"}}},
    {"Club/leaveClub", {{"id_club", "1"}}},
    {"Club/getClubInfo", {{"id_club", "1"}}},
    {"Club/getEventInfo", {{"id_event", "1"}}},
    {"Club/getMessages"},
    {"Club/sendTextMessage", {{"msg", "m"}}},
    {"Club/requestCard", {{"id_card", "1"}, {"card_type", "1"}}},
    {"Club/donateCard", {{"id_card", "1"}, {"id_member", "1"}, {"card_type", "1"}}},
    {"Club/sendReplay", {{"data", "{}"}}},
    {"Club/viewReplay", {{"id", "1"}}},
    {"Club/sendMatch"},
    {"Club/deleteMatch", {{"id_user", "1"}}},
    {"ADS/CoinsVideoWatched"},
    {"ADS/CashVideoWatched"},
    {"ADS/AfterMatchVideoWatched"},
    {"ADS/MatchRewardVideoWatched"},
    {"ADS/BoxTimerVideoWatched", {{"id", "1"}}},
    {"ADS/ShopRefreshVideoWatched"},
    {"ADS/CardBuyVideoWatched", kShopCard},
};

// The shared list of endpoints, the server's tables and the list above, which spells each route as
// games send it, all name the same actions, each once.
TEST_F(BackendBadInput, TheServerAnswersExactlyTheSharedEndpoints) {
  const auto route = [](protocol::Endpoint endpoint) {
    return fmt::format("{}/{}", endpoint.controller, endpoint.action);
  };
  std::vector<std::string> shared;
  std::vector<std::string> answered;
  std::vector<std::string> checked;
  for (const protocol::Endpoint endpoint : protocol::kEndpoints) shared.push_back(route(endpoint));
  for (const Action& action : AllActions()) answered.push_back(route(action.endpoint));
  for (const WellFormed& action : kActions) checked.push_back(action.route);
  // The three lists are written in different orders, and adjacent_find only sees duplicates that
  // stand side by side.
  for (auto* routes : {&shared, &answered, &checked}) std::ranges::sort(*routes);
  // Looking for duplicates in one list is enough: a route repeated in either of the others would
  // make it differ from this one.
  EXPECT_EQ(std::ranges::adjacent_find(shared), shared.end());
  EXPECT_EQ(answered, shared);
  EXPECT_EQ(checked, shared);
}

TEST_F(BackendBadInput, NoActionTakesAMissingOversizedOrUnreadableField) {
  // The first value is too long. In the second, \xC3 opens a two-byte UTF-8 sequence that "("
  // cannot continue. The third gives its length, 2, because a string built from the plain literal
  // would end before the NUL.
  const std::vector<std::string> spoilt{std::string(20'000, '1'), "\xC3(", std::string("1\0", 2)};
  for (const WellFormed& action : kActions) {
    for (std::size_t i = 0; i < action.fields.size(); ++i) {
      // A fresh copy for each field keeps the other fields well-formed, so the spoilt one is the
      // only cause of the error. Ann is in no club here, yet the club actions must answer kError
      // and not a refusal, so fields have to be read before the rules are applied.
      Fields fields = action.fields;
      for (const std::string& value : spoilt) {
        fields[i].second = value;
        Fails(kError, ann, action.route, fields);
      }
      // The same field that was spoilt above is now left out altogether. Actions without fields
      // never enter this loop.
      fields.erase(fields.begin() + static_cast<int>(i));
      Fails(kError, ann, action.route, fields);
    }
  }
}

TEST_F(BackendBadInput, NoActionTakesAnUnknownTicket) {
  for (const WellFormed& action : kActions) {
    // The fields are well-formed here, so only the ticket can be at fault. Actions that work
    // without a ticket must still turn away a wrong one.
    Fails(kUnknownTicket, {.ticket = "forged"}, action.route, action.fields);
    if (action.needsTicket) Fails(kUnknownTicket, {}, action.route, action.fields);
  }
}

TEST_F(BackendBadInput, ValuesOutOfBoundsAreErrors) {
  // The return type has to be spelled out, because a lambda cannot deduce one from a braced list.
  const auto result = [](const char* outcome, const char* goals) -> Fields {
    return {{"result", outcome}, {"userScore", goals}, {"rivalScore", "0"}, {"rivalID", "-1"}};
  };
  // Some rows catch a careless conversion: 4294967297 is 2^32 + 1 and would become 1 goal if cut
  // to 32 bits, and "1.5" would become 1 if reading stopped at the point. "1,,2," has an empty
  // entry between two good ones. In the last two rows the data is JSON with a number for the order
  // id, and text that is not JSON.
  const std::vector<WellFormed> requests{
      {"Users/vanish"},
      {"Nobody/register"},
      {"Users/setName", {{"name", ""}}},
      {"Users/setName", {{"name", "two\nlines"}}},
      {"Users/setName", {{"name", std::string(19, 'a') + "🏆"}}},
      {"Users/selectLanguage", {{"language", "../en"}}},
      {"Matches/storeMatchResult", result("2", "1")},
      {"Matches/storeMatchResult", result("1", "-1")},
      {"Matches/storeMatchResult", result("1", "100")},
      {"Matches/storeMatchResult", result("1", "1.5")},
      {"Matches/storeMatchResult", result("1", "4294967297")},
      {"Coleccion/storeLineups", {{"lineupCards", "1,,2,"}, {"lineupMagic", "101,"}}},
      {"Coleccion/upgradeCard", {{"cardID", "1"}, {"cardType", "3"}}},
      {"Boxes/startUnlock", {{"id", "0"}}},
      {"Boxes/startUnlock", {{"id", "5"}}},
      {"Boxes/openBox", {{"id", "1"}, {"type", "4"}}},
      {"InAPPPurchases/insertTemp", {{"data", R"({"orderId":7})"}}},
      {"InAPPPurchases/insertTemp", {{"data", "[[["}}},
  };
  for (const WellFormed& request : requests) Fails(kError, ann, request.route, request.fields);
  // Each ñ takes two bytes in UTF-8 and the trophy four, so this accepted name has more bytes than
  // the refused one of 19 letters and a trophy, which has 23. The limit on names thus cannot be a
  // count of bytes.
  Succeeds(ann, "Users/setName", {{"name", "ñññññññññaaaaaaaaa🏆"}});
}

// What others see must not read reversed or hide anything, but emoji sequences stay whole.
TEST_F(BackendBadInput, TextsThatOthersSeeTakeNoCharacterThatReordersOrHidesText) {
  const auto founding = [&](const std::string& name, const std::string& description) {
    return Fields{{"name", name}, {"desc", description}, {"is_open", "1"}, {"stars", "0"}};
  };
  // Ann needs a club to write in its chat. Eve has the cash and stays without a club, so that her
  // foundings below can fail only because of their texts.
  const TestUser eve = Register("Eve");
  for (const TestUser& founder : {ann, eve}) backend->SetBalances(founder.id, {.cash = 1000});
  Succeeds(ann, "Club/createClub", founding("Vale", "d"));
  for (const std::string hidden : {
           "Ann\u202Eevil",                   // right-to-left override
           "\u2067Ann\u2069",                 // right-to-left isolate
           "An\u200Fn",                       // right-to-left mark
           "An\u061Cn",                       // Arabic letter mark
           "A\u200Bnn",                       // zero width space
           "A\u2060nn",                       // word joiner
           "\uFEFFAnn",                       // byte order mark
           "A\u00ADnn",                       // soft hyphen
           "Ann\u3164",                       // Hangul filler
           "A\U000E0041nn",                   // a tag outside a flag
           "\U0001F3F4\U000E0067\U000E0062",  // a flag that never ends
           "\U0001F3F4\U000E0041\U000E007F",  // a flag of a capital
       }) {
    SCOPED_TRACE(hidden);
    Fails(kError, ann, "Users/setName", {{"name", hidden}});
    Fails(kError, ann, "Club/sendTextMessage", {{"msg", hidden}});
    Fails(kError, {}, "Users/register", GuestRegistration(hidden, "e"));
    Fails(kError, eve, "Club/createClub", founding(hidden, "d"));
    // The name is a good one here, so the description is what must be refused.
    Fails(kError, eve, "Club/createClub", founding("Elsewhere", hidden));
  }

  // These hold characters of the same kinds as those above, in places where they belong. The flag
  // is U+1F3F4, the tag letters g, b, s, c and t, and the closing tag U+E007F; without that last
  // one it would be refused like the flag above that never ends.
  for (const std::string kept : {
           "\U0001F469\u200D\U0001F469\u200D\U0001F467",  // joined by zero width joiners
           "\u2764\uFE0F\u26BD\uFE0F",                    // variation selectors
           "\U0001F44D\U0001F3FD",                        // a skin tone
           "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",  // a flag
           "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645",  // Persian needs a non-joiner
       }) {
    SCOPED_TRACE(kept);
    const Reply sent = Succeeds(ann, "Club/sendTextMessage", {{"msg", kept}})["Club"];
    // The text must come back unchanged: dropping the invisible characters would also break the
    // emoji apart.
    EXPECT_EQ(sent["messages"]["message"], kept);
    EXPECT_EQ(Succeeds(ann, "Users/setName", {{"name", kept}})["Users"]["userHeader"]["name"],
              kept);
  }
  // This success shows that Eve could found a club all along, so her failures above were not for
  // want of cash.
  Succeeds(eve, "Club/createClub",
           founding("\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F FC",
                    "\u2764\uFE0F"));
}

}  // namespace
}  // namespace kv::server

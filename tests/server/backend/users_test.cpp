#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include "protocol/social_identity.h"
#include "server/backend/backend_fixture.h"
#include "support/guest.h"

namespace kv::server {
namespace {

using testing::HasSubstr;
using testing::Not;

class BackendUsers : public BackendFixture {
protected:
  Fields Social(const std::string& idField, Fields fields) const {
    fields.emplace_back(idField, socialId);
    fields.emplace_back("accessToken", token);
    return fields;
  }

  Reply RegisterSocially(const std::string& device) {
    const Fields fields{{"nombre", "Typed"},
                        {"deviceuid", device},
                        {"idioma", "es"},
                        {"tipo_login", "2"},
                        {"nombre", "First"}};
    return Succeeds({}, "Users/register", Social("id_fb", fields));
  }

  const std::string token = "a secret";
  const std::string socialId = protocol::SocialIdOf(token);
};

TEST_F(BackendUsers, AnUnknownDeviceGetsTheConfigurationAndNoUser) {
  const std::string before = Stored();
  TestUser stranger{.device = "new"};
  Reply reply = StartUp(stranger);

  EXPECT_EQ(stranger.ticket, "");
  EXPECT_FALSE(reply.contains("usuario"));
  EXPECT_EQ(reply["KVQConfig"]["config_goalkeeper_increment"], 1);
  EXPECT_EQ(reply["KVQConfig"]["config_boxesDivision"].size(), 9);
  EXPECT_EQ(reply["purchases"].size(), 3);
  EXPECT_EQ(Stored(), before);
}

TEST_F(BackendUsers, TheStartUpReplyHoldsTheWholeCatalogueWithTheLineupFirst) {
  Reply reply = StartUp(ann);

  std::set<int> ids;
  std::vector<int> linedUp;
  for (const char* kind : {"cards", "magic_cards"}) {
    for (const Reply& card : reply[kind]) {
      EXPECT_TRUE(ids.insert(card.at("id").get<int>()).second);
      EXPECT_EQ(card.at("owned"), card.at("status"));
      EXPECT_EQ(card.at("next_level").at("id_card"), card.at("id"));
      EXPECT_EQ(card.contains("defense"), card.at("id") < kFirstMagicId);
      EXPECT_THAT(card.dump(), Not(HasSubstr("{sk_")));
      if (card.at("status") == 1) linedUp.push_back(card.at("id"));
    }
  }
  EXPECT_EQ(ids.size(), content.cards.byId.size());
  EXPECT_EQ(linedUp, content.cards.starterLineup);
  EXPECT_EQ(reply["usuario"]["next_arena_stars"],
            reply["KVQConfig"]["config_starPoints"][0]["max_points"]);
  EXPECT_EQ(reply["usuario"]["ads_capping"].size(), 9);
}

TEST_F(BackendUsers, AUserSurvivesARestartOfTheServerUnchanged) {
  Play(ann, 1, 3);
  Succeeds(ann, "Boxes/startUnlock", {{"id", "1"}});
  Succeeds(ann, "Boxes/openBox", {{"id", "1"}, {"type", "2"}});
  Succeeds(ann, "Users/setName", {{"name", "Zoë'); --"}});
  Reply before = StartUp(ann);

  Restart();
  EXPECT_TRUE(backend->TicketBelongsTo(ann.ticket, ann.id));
  Reply after = StartUp(ann);
  for (const char* part : {"usuario", "cards", "magic_cards"}) EXPECT_EQ(after[part], before[part]);
  EXPECT_EQ(after["usuario"]["nombre"], "Zoë'); --");
}

TEST_F(BackendUsers, ADatabaseOfANewerServerIsLeftAlone) {
  SQLite::Database(options.databaseFile.string(), SQLite::OPEN_READWRITE)
      .exec("PRAGMA user_version = 1000");
  EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("newer")));
}

TEST_F(BackendUsers, TicketsAndDeviceIdsAreNeverStored) {
  EXPECT_THAT(Stored(), HasSubstr("Ann"));
  EXPECT_THAT(Stored(), Not(HasSubstr(ann.ticket)));
  EXPECT_THAT(Stored(), Not(HasSubstr(ann.device)));
}

TEST_F(BackendUsers, RegisteringAgainKeepsTheUserAndItsSession) {
  const TestUser nameless = Register("");
  Reply again = Succeeds(nameless, "Users/register", GuestRegistration("", nameless.device));

  EXPECT_EQ(again["usuario"]["id"], nameless.id);
  EXPECT_EQ(again["Users"]["ticket"], nameless.ticket);
}

TEST_F(BackendUsers, AnExpiredTicketIsRenewedByTheDevice) {
  const TestUser bob = Register("Bob");
  EXPECT_FALSE(backend->TicketBelongsTo(bob.ticket, ann.id));
  backend->ExpireTickets();
  Fails(kUnknownTicket, ann, "Boxes/refresh");
  Fails(kRefused, {}, "KVQConfig/refreshTicket", {{"deviceuid", "unknown"}});

  ann.ticket =
      Succeeds({}, "KVQConfig/refreshTicket", {{"deviceuid", ann.device}})["KVQConfig"]["ticket"];
  EXPECT_EQ(Succeeds(ann, "Boxes/refresh")["Boxes"]["userHeader"]["name"], "Ann");
}

TEST_F(BackendUsers, LoggingOutEndsTheTicketAndFreesTheDevice) {
  Succeeds(ann, "Users/logout");
  Fails(kUnknownTicket, ann, "Boxes/refresh");
  EXPECT_NE(Register("Ann").id, ann.id);
}

TEST_F(BackendUsers, MaintenanceRefusesEverythingButStillConfiguresAStartingGame) {
  backend->SetMaintenance(true);
  const Fields fields = GuestRegistration("", "new");
  Fails(-1, ann, "Users/setName", {{"name", "Bea"}});
  for (const char* route : {"KVQConfig/getData", "Users/register"}) {
    Fails(-1, {}, route, fields);
    EXPECT_TRUE(Post(route, fields)["KVQConfig"].contains("config_goalkeeper_basepoints"));
  }
}

TEST_F(BackendUsers, TheChosenLanguageOutlastsTheEnglishThatEveryLaunchSends) {
  Reply texts = Succeeds(ann, "Users/selectLanguage", {{"language", "hr"}})["Users"]["textos"];
  Reply config = StartUp(ann)["KVQConfig"];

  EXPECT_EQ(config["config_idioma_por_defecto"], "hr");
  EXPECT_EQ(config["textos"], texts);
  EXPECT_TRUE(texts["box_names"].contains("1"));
}

TEST_F(BackendUsers, ASocialLoginRecoversItsAccountOnAnotherDevice) {
  Succeeds(ann, "Users/vincularFB", Social("fbID", {}));
  Succeeds(ann, "Users/vincularFB", Social("fbID", {}));
  Fails(kRefused, Register("Bob"), "Users/vincularFB", Social("fbID", {}));

  TestUser second{.device = "second"};
  EXPECT_EQ(RegisterSocially(second.device)["Users"]["ticket"], "");
  Fails(kRefused, {}, "Users/vincularFB", Social("fbID", {{"deviceuid", second.device}}));
  Succeeds({}, "Users/recuperarFB", Social("fbID", {{"device", second.device}}));

  Reply user = StartUp(second)["usuario"];
  EXPECT_EQ(user["id"], ann.id);
  EXPECT_EQ(user["id_fb"], socialId);
  EXPECT_TRUE(backend->TicketBelongsTo(ann.ticket, ann.id));
}

TEST_F(BackendUsers, ASocialRegistrationIsLinkedBeforeItsTicketIsKnown) {
  EXPECT_EQ(RegisterSocially("new")["usuario"]["id_fb"], socialId);
  Reply link = Succeeds({}, "Users/vincularFB", Social("fbID", {{"deviceuid", "new"}}));
  EXPECT_EQ(link["Users"]["userHeader"]["name"], "First");
}

TEST_F(BackendUsers, ALinkNamesOnlyANamelessUser) {
  const TestUser nameless = Register("");
  Fails(kError, nameless, "Users/vincularFB", Social("fbID", {{"fbName", std::string(21, 'a')}}));
  Reply header = Succeeds(nameless, "Users/vincularFB", Social("fbID", {{"fbName", "Alex"}}));
  EXPECT_EQ(header["Users"]["userHeader"]["name"], "Alex");

  const std::string otherToken = "another secret";
  header = Succeeds(ann, "Users/vincularFB",
                    {{"fbID", protocol::SocialIdOf(otherToken)},
                     {"accessToken", otherToken},
                     {"fbName", "Someone"}});
  EXPECT_EQ(header["Users"]["userHeader"]["name"], "Ann");
}

TEST_F(BackendUsers, ASocialIdAloneProvesNothing) {
  Succeeds(ann, "Users/vincularFB", Social("fbID", {}));
  for (const char* route : {"Users/register", "Users/vincularFB", "Users/recuperarFB"}) {
    for (const std::string& forged : {std::string(), std::string("a guess"), socialId}) {
      Fails(kError, {}, route,
            {{"fbID", socialId},
             {"id_fb", socialId},
             {"accessToken", forged},
             {"device", "thief"},
             {"deviceuid", "thief"},
             {"nombre", ""},
             {"idioma", "en"},
             {"tipo_login", "2"}});
    }
  }
}

TEST_F(BackendUsers, ALongAbsenceEarnsCoinsThatHomeAnnouncesOnce) {
  for (const auto& [days, coins] : {std::pair{13, 0}, {14, 100}, {28, 200}}) {
    SCOPED_TRACE(days);
    const int before = backend->BalancesOf(ann.id).coins;
    now += days * kDay;
    StartUp(ann);
    EXPECT_EQ(StartUp(ann)["usuario"]["coins"], before + coins);
    EXPECT_FALSE(Play(ann, 0)["userHeader"].contains("reward"));
    Reply header = Succeeds(ann, "Boxes/refresh")["Boxes"]["userHeader"];
    EXPECT_EQ(header.value("/reward/amount"_json_pointer, 0), coins);
    EXPECT_FALSE(Succeeds(ann, "Boxes/refresh")["Boxes"]["userHeader"].contains("reward"));
  }
}

// The reminders of a long absence show while the game runs, so the user may come back to a game
// that kept its ticket: its first request, whichever it is, earns the coins.
TEST_F(BackendUsers, AGameLeftOpenThroughALongAbsenceEarnsTheCoinsOnce) {
  backend->SetBalances(ann.id, {.cash = 1200});
  Succeeds(ann, "Club/createClub",
           {{"name", "Vale"}, {"desc", "d"}, {"is_open", "1"}, {"stars", "0"}});
  for (const char* first : {"Boxes/refresh", "Club/getMessages"}) {
    SCOPED_TRACE(first);
    const int before = backend->BalancesOf(ann.id).coins;
    now += 14 * kDay;
    int announced = 0;
    for (const Reply& reply :
         {Succeeds(ann, first), Succeeds(ann, "Boxes/refresh"), Succeeds(ann, "Boxes/refresh")}) {
      announced += reply.value("/Boxes/userHeader/reward/amount"_json_pointer, 0);
    }
    EXPECT_EQ(announced, 100);
    StartUp(ann);
    EXPECT_EQ(backend->BalancesOf(ann.id).coins, before + 100);
  }
}

TEST_F(BackendUsers, AMissingTextIsKeptOnce) {
  for (const char* text : {"Stale", "Fresh"}) {
    Succeeds({}, "Utils/setNewText", {{"section", "info"}, {"key", ""}, {"text", text}});
  }
  EXPECT_THAT(Stored(), testing::AllOf(HasSubstr("info||Fresh"), Not(HasSubstr("Stale"))));
}

}  // namespace
}  // namespace kv::server

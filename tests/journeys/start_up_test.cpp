/*
 * Runs whole launches of the game and checks what is sent to the backend, what is shown and which
 * user comes out of it. A test first prepares the backend or rigs a reply, then launches and runs
 * frames until a scene, a text or an overlay turns up. The rigging has to come before the launch,
 * since the launch sets off the requests. Launching again on the same driver acts as a restart:
 * stored preferences and the record of requests carry over, which is how a restored user is told
 * from a new one. The last test swaps the scripted network for real HTTP and UDP links to a server
 * process.
 */
#include <gmock/gmock.h>

#include "core/cards/collection_manager.h"
#include "core/overlays/ui_overlay_kvq.h"
#include "core/services/services.h"
#include "core/start_up/loading_manager.h"
#include "core/user/user.h"
#include "platform/base/time.h"
#include "platform/data/preferences.h"
#include "platform/net/curl_transport.h"
#include "support/game_driver.h"
#include "support/realtime/server_program.h"

namespace kv {
namespace {

using testing::ElementsAre;

// With fewer than count requests, resize fills the list up with empty strings, so the comparison
// fails on a visible gap instead of reading past the end.
std::vector<std::string> FirstActions(GameDriver& game, std::size_t count) {
  std::vector<std::string> actions;
  for (const SentRequest& request : game.Network().Requests()) actions.push_back(request.action);
  actions.resize(count);
  return actions;
}

TEST(StartUp, FirstLaunchRegistersANamelessUserAndEntersTheTutorial) {
  GameDriver game;
  // Holding this reply freezes start-up at its last step, with a full bar and no user yet.
  // Otherwise the scene could change before the text and the screenshot are caught.
  game.Network().Hold("Users/register");
  game.Launch();
  game.WaitForText("100%");
  game.Screenshot("loading");
  game.Network().Release("Users/register");
  game.WaitForScene("Tutorial");

  // Just the first three are compared, so requests that follow the registration do not matter
  // here.
  EXPECT_THAT(FirstActions(game, 3),
              ElementsAre("KVQConfig/getURL", "KVQConfig/getData", "Users/register"));
  EXPECT_EQ(User::name, "");
  EXPECT_TRUE(game.GetBackend().TicketBelongsTo(Services::userTicket, User::id));
  EXPECT_EQ(CollectionManager::instance->GetLinedUpPlayerCards().size(), 8);
  EXPECT_EQ(CollectionManager::instance->GetLinedUpMagicCards().size(), 4);
  // The ticket is what the backend knows the user by, so it must not leak into the log.
  EXPECT_FALSE(game.HasLogged(Services::userTicket));
}

TEST(StartUp, TheBarMovesWithEachFlagAndTheChoiceWaitsForAll) {
  // Counts over the whole log so far. Going from 1 to 2 across the release therefore means one new
  // line for the change, and none for the polls that found nothing new.
  const auto progressLines = [](const GameDriver& game) {
    return std::ranges::count_if(
        game.LogLines(), [](const std::string& line) { return line.starts_with("Loading:"); });
  };
  GameDriver game;
  // The two holds stop start-up in two places: without the data the bar stays at 25% and nobody is
  // registered, and without the registration the 100% stays up long enough to be seen.
  game.Network().Hold("KVQConfig/getData");
  game.Network().Hold("Users/register");
  game.Launch();
  game.Run(2);
  EXPECT_TRUE(game.Shows("25%"));
  EXPECT_EQ(progressLines(game), 1);
  EXPECT_EQ(game.Network().Count("Users/register"), 0);

  game.Network().Release("KVQConfig/getData");
  const float releasedAt = Time::Now();
  game.RunUntil("the user is registered", [&] { return game.Network().Count("Users/register"); });
  // The next poll finds every flag set, and the choice follows 0.3 s later.
  EXPECT_GE(Time::Now() - releasedAt, 0.3f);
  // Beyond the 0.3 s of delay, this leaves another 0.3 s for the poll to come round.
  EXPECT_LE(Time::Now() - releasedAt, 0.6f);
  EXPECT_EQ(progressLines(game), 2);
  game.WaitForText("100%");
}

TEST(StartUp, SecondLaunchRestoresTheUserWhoThenPicksAName) {
  GameDriver game;
  game.Launch();
  game.WaitForScene("Tutorial");
  const int id = User::id;
  // The tutorial is left here without being played. Without this mark the next launch would lead
  // back to it rather than to Home.
  Preferences::SetInt("tutorial_started", 1);

  game.Launch();
  game.WaitForScene("Home");
  EXPECT_EQ(User::id, id);
  game.Tap("SignIn/Guest");
  game.Type("Robin");
  game.Tap("GuestName/Confirm");
  game.RunUntil("the name panel closes", [] { return !FindObject("RegisterPanel"); });

  game.Launch();
  game.WaitForScene("Home");
  EXPECT_EQ(User::name, "Robin");
  EXPECT_FALSE(FindObject("RegisterPanel"));
  // Three launches, one registration: the later two found the user that the first had made.
  EXPECT_EQ(game.Network().Count("Users/register"), 1);
}

TEST(StartUp, AUserWhoNeverStartedTheTutorialGoesThereAsTheSameUser) {
  GameDriver game;
  const int id = game.CreateUser("");
  // Wipes the tutorial mark along with everything else in the preferences. The same id still comes
  // back, so what identifies the user has to be kept elsewhere.
  Preferences::DeleteAll();
  game.Launch();
  game.WaitForScene("Tutorial");
  EXPECT_EQ(User::id, id);
}

TEST(StartUp, ALostSessionIsRenewed) {
  GameDriver game;
  game.ArriveHome();
  game.GetBackend().ExpireTickets();
  // Sent with an expired ticket, this change is lost: after the renewal the name is still "Robin",
  // as the request is not repeated.
  Services::instance->SetUserName("Lost");
  game.AcceptOverlay("Session lost");
  game.Frames(3);
  // The renewal must go out without the ticket field, as the ticket is the very thing that has
  // expired.
  EXPECT_FALSE(game.Network().Last("KVQConfig/refreshTicket").form.Find("ticket"));
  EXPECT_EQ(User::name, "Robin");

  // A second change that does arrive proves that the renewed ticket is in use.
  Services::instance->SetUserName("Found");
  game.RunUntil("the name changes", [] { return User::name == "Found"; });
}

TEST(StartUp, MaintenanceIsExplainedAndQuits) {
  GameDriver game;
  game.CreateUser();
  game.GetBackend().SetMaintenance(true);
  game.Launch();
  game.Run(3);
  game.AcceptOverlay("We are working to improve the game");
  EXPECT_TRUE(Engine::WantsToQuit());
}

TEST(StartUp, WithTheBackendDownTheErrorShowsAndTheGameWaits) {
  GameDriver game;
  game.Network().SetDown(true);
  game.Launch();
  game.Run(2);
  game.Screenshot("overlay_error");
  game.AcceptOverlay("Service unavailable. Please try again later.001 # ");
  game.Run(5);
  EXPECT_EQ(Scenes::ActiveName(), "Loading");
  // The one request is the first of start-up. Nothing that depends on its reply is sent, and five
  // seconds bring no second try.
  EXPECT_EQ(game.Network().Requests().size(), 1);
}

// One start-up reply broken, with the overlay that says so. Without its data the loading screen
// waits for good, since no request is sent again; a restart is the way on.
struct BrokenStartUp {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* action;
  // Spoils one reply, the next to this action, so a second launch gets a sound one.
  std::function<void(DirectTransport&, const char*)> breakReply;
  const char* overlay;  // None: the reply's handling fails, and says so in the log.
  // True if the game stays on the loading screen until it is launched again, false if it reaches
  // Home by itself.
  bool waits;
};

class BrokenStartUpReply : public testing::TestWithParam<BrokenStartUp> {};

TEST_P(BrokenStartUpReply, WaitsOnTheLoadingScreenOnlyWithoutItsData) {
  const BrokenStartUp& broken = GetParam();
  GameDriver game;
  if (!broken.overlay) game.ExpectFailure("Failure in a backend reply");
  game.CreateUser();
  broken.breakReply(game.Network(), broken.action);
  game.Launch();
  if (broken.overlay) game.AcceptOverlay(broken.overlay);
  game.Run(5);
  // Has to be checked before the second launch below, which asks for the same action again.
  EXPECT_EQ(game.Network().Count(broken.action), 1);
  if (broken.waits) {
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    EXPECT_FALSE(Find<LoadingManager>()->isServicesReady);
    EXPECT_FALSE(Find<UIOverlayKVQ>());
    game.Launch();
  }
  game.WaitForScene("Home");
}

// A lost request brings no reply, while an emptied one succeeds with nothing in its body. The
// overlay texts differ accordingly, so each row also shows which of the two was recognised.
const auto kLost = [](DirectTransport& network, const char* action) { network.FailNext(action); };
const auto kEmptied = [](DirectTransport& network, const char* action) {
  network.AnswerNext(action, "");
};
constexpr const char* kLostOverlay = "Service unavailable. Please try again later.001 # ";
constexpr const char* kUnreadOverlay = "Service unavailable. Please try again later. Status: ";

INSTANTIATE_TEST_SUITE_P(
    StartUp, BrokenStartUpReply,
    testing::Values(
        BrokenStartUp{"AddressLost", "KVQConfig/getURL", kLost, kLostOverlay, true},
        // The data is asked for all the same, at the address that the game was built with.
        BrokenStartUp{"AddressEmptied", "KVQConfig/getURL", kEmptied, kUnreadOverlay, false},
        BrokenStartUp{"DataLost", "KVQConfig/getData", kLost, kLostOverlay, true},
        BrokenStartUp{"DataEmptied", "KVQConfig/getData", kEmptied, kUnreadOverlay, true},
        BrokenStartUp{"DataCutShort", "KVQConfig/getData",
                      [](DirectTransport& network, const char* action) {
                        // Ends in the middle of a key, so the text is not valid JSON.
                        network.AnswerNext(action, R"({"status":0,"KVQConfig":{"con)");
                      },
                      kUnreadOverlay, true},
        // Handed out up to the number that cannot be read, and no further.
        BrokenStartUp{"DataWithoutARequiredNumber", "KVQConfig/getData",
                      [](DirectTransport& network, const char* action) {
                        // Edits the backend's own reply, so the data is complete and valid except
                        // for one number that has become a text.
                        network.RewriteNext(action, [](const Json& reply) {
                          return reply.With(
                              {"KVQConfig", reply["KVQConfig"].With({"config_goalkeeper_basepoints",
                                                                     Json::String("many")})});
                        });
                      },
                      nullptr, true}),
    [](const testing::TestParamInfo<BrokenStartUp>& info) { return info.param.name; });

TEST(StartUp, WorksOverRealHttpAgainstTheServerProgram) {
  // Declared first and so destroyed last, after the server that keeps its data in it.
  const TemporaryFolder data;
  ServerProgram server(data / "server");
  GameDriver game;
  // The one port number serves both links, HTTP over TCP and the realtime link over UDP.
  game.Launch({.backendUrl = fmt::format("http://127.0.0.1:{}", server.port),
               .http = MakeCurlTransport(),
               .realtime = MakeUdpLink("127.0.0.1", static_cast<std::uint16_t>(server.port))});
  // The replies come from another process in real time, so the limit is on the wall clock. If it
  // runs out, the scene check below fails instead of the loop running on for good.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (Scenes::ActiveName() != "Tutorial" && std::chrono::steady_clock::now() < deadline) {
    game.Frames();
  }
  EXPECT_EQ(Scenes::ActiveName(), "Tutorial");
  EXPECT_GT(User::id, 0);
}

}  // namespace
}  // namespace kv

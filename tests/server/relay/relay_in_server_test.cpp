#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/base/install_folder.h"
#include "platform/temporary_folder.h"
#include "server/relay/relay_fixture.h"
#include "server/server.h"

namespace kv {
namespace {

using namespace std::chrono_literals;

ScriptedPlayer::Identity Register(const server::BackendOptions& options,
                                  const std::string& device) {
  const auto reply = nlohmann::json::parse(server::Backend(options).Handle(
      "Users", "register",
      {{"deviceuid", device}, {"nombre", "Ana"}, {"idioma", "en"}, {"tipo_login", "1"}}));
  return {.userId = reply.at("usuario").at("id"), .ticket = reply.at("Users").at("ticket")};
}

Reports Await(ScriptedPlayer& player) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < deadline) {
    if (Reports heard = player.Hear(); !heard.empty()) return heard;
    std::this_thread::sleep_for(1ms);
  }
  return {};
}

TEST(RelayInServer, AnswersOnTheServersPortAndTakesOnlyTheUsersOwnTicket) {
  const TemporaryFolder folder;
  const server::BackendOptions options{.contentFolder = InstallFolder() / "content",
                                       .databaseFile = folder / "server.db"};
  const ScriptedPlayer::Identity own = Register(options, "first-device");
  const ScriptedPlayer::Identity foreign = Register(options, "second-device");
  server::Server server({.backend = options});
  server.Start();

  ScriptedPlayer player(MakeUdpLink("127.0.0.1", server.Port()), own);
  ASSERT_EQ(Await(player), (Reports{"connected", "lobby joined"}));
  player.client.CreateRoom("room", {});
  EXPECT_EQ(Await(player), (Reports{"room created", "room joined"}));

  player.ticket = foreign.ticket;
  player.client.CreateRoom("room", {});
  EXPECT_EQ(Await(player), Reports{"create failed"});
}

// A rival who gives up can end a match long before its last turn; the relay, which seated both,
// vouches for it.
TEST(RelayInServer, VouchesForTheRivalsThatItSeatedTogether) {
  const TemporaryFolder folder;
  const server::BackendOptions options{.contentFolder = InstallFolder() / "content",
                                       .databaseFile = folder / "server.db"};
  const ScriptedPlayer::Identity ana = Register(options, "ana's device");
  const ScriptedPlayer::Identity ben = Register(options, "ben's device");
  const ScriptedPlayer::Identity cleo = Register(options, "cleo's device");
  {
    server::Server server({.backend = options});
    server.Start();
    ScriptedPlayer host(MakeUdpLink("127.0.0.1", server.Port()), ana);
    ScriptedPlayer guest(MakeUdpLink("127.0.0.1", server.Port()), ben);
    ScriptedPlayer loner(MakeUdpLink("127.0.0.1", server.Port()), cleo);
    for (ScriptedPlayer* player : {&host, &guest, &loner}) {
      ASSERT_EQ(Await(*player), (Reports{"connected", "lobby joined"}));
    }
    host.client.CreateRoom("room", {});
    ASSERT_EQ(Await(host), (Reports{"room created", "room joined"}));
    guest.client.JoinRoom("room");
    ASSERT_EQ(Await(guest), Reports{"room joined"});
    loner.client.CreateRoom("alone", {});
    ASSERT_EQ(Await(loner), (Reports{"room created", "room joined"}));
  }

  server::Backend backend(options);
  const auto winAt = [&](const ScriptedPlayer::Identity& user, int rival) {
    const server::Fields start{{"ticket", user.ticket}, {"rivalID", std::to_string(rival)}};
    backend.Handle("Matches", "initializeMatch", start);
    server::Fields result = start;
    result.insert(result.end(), {{"result", "1"}, {"userScore", "1"}, {"rivalScore", "0"}});
    return nlohmann::json::parse(backend.Handle("Matches", "storeMatchResult", result))["status"];
  };
  EXPECT_EQ(winAt(ben, ana.userId), 0);
  // Only one of the two can have won.
  EXPECT_EQ(winAt(ana, ben.userId), 1);
  EXPECT_EQ(winAt(cleo, ana.userId), 1);
  EXPECT_EQ(winAt(cleo, -1), 1);
}

}  // namespace
}  // namespace kv

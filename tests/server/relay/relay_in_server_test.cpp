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

}  // namespace
}  // namespace kv

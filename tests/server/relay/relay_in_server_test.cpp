/*
 * Runs a whole server inside the test and plays against it over loopback, with scripted players on
 * UDP and, for match results, form calls at the same port number. Accounts are made first, through
 * short-lived backends on the database file that the server then opens. What the players do in
 * relay rooms decides which results the form calls accept: status 0 for an accepted win, 1 for a
 * refused one. In the match test the backend's time is a counter that the test moves by hand,
 * while network replies are awaited in real time.
 */
#include <atomic>
#include <chrono>
#include <fstream>
#include <list>
#include <thread>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/base/install_folder.h"
#include "platform/temporary_folder.h"
#include "server/relay/relay_fixture.h"
#include "server/server.h"
#include "support/guest.h"
#include "support/realtime/server_calls.h"

namespace kv {
namespace {

using namespace std::chrono_literals;

// The backend closes again on return, so the account reaches the server only through the database
// file. The name is the same for every user here; the device is what differs between callers.
ScriptedPlayer::Identity Register(const server::BackendOptions& options,
                                  const std::string& device) {
  server::Backend backend(options);
  const Guest guest = RegisterGuest(backend, "Ana", device);
  return {.userId = guest.id, .ticket = guest.ticket};
}

// Polls about once a millisecond and returns the first batch that is not empty, as it stands: a
// caller that expects two reports relies on one Hear() to yield both. After 30 seconds it returns
// an empty list, so a silent relay fails the comparison and does not hang the test.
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

  // The ticket is a real one, but the player still goes by the first user's id; the two must
  // belong together.
  player.ticket = foreign.ticket;
  player.client.CreateRoom("room", {});
  EXPECT_EQ(Await(player), Reports{"create failed"});
}

// The relay vouches for a match between the users that it seated together: as an online match,
// between players whose turns may be quick, or as one that the rival ended early once it saw the
// rival leave or give up during the match. Here the computer does not take over a left rival's
// side.
TEST(RelayInServer, VouchesForTheRivalsThatItSeatedTogether) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  fs::copy(fs::canonical(InstallFolder() / "content"), folder / "content",
           fs::copy_options::recursive);
  const fs::path config = folder / "content" / "config.json";
  // Each stream is a temporary that closes at the end of its statement, so the file is read before
  // it is truncated, and written out in full before a backend opens it.
  nlohmann::ordered_json settings = nlohmann::ordered_json::parse(std::ifstream(config));
  settings["settings"]["config_use_bot_if_disconnected_during_match"] = 0;
  std::ofstream(config) << settings.dump();

  // The server reads this clock while the test advances it, hence the atomic. It is declared ahead
  // of the server so that it outlives it.
  std::atomic<std::int64_t> now = 1'800'000'000;
  const server::BackendOptions options{.contentFolder = folder / "content",
                                       .databaseFile = folder / "server.db",
                                       .clock = [&now] { return now.load(); }};
  const ScriptedPlayer::Identity ana = Register(options, "ana's device");
  const ScriptedPlayer::Identity ben = Register(options, "ben's device");
  const ScriptedPlayer::Identity cleo = Register(options, "cleo's device");
  const ScriptedPlayer::Identity dan = Register(options, "dan's device");
  server::Server server({.backend = options});
  server.Start();
  const auto call = [&](const ScriptedPlayer::Identity& user, const std::string& action,
                        int rival) {
    Form form = Form().AddField("ticket", user.ticket).AddField("rivalID", rival);
    if (action == "storeMatchResult") {
      form.AddField("result", 1).AddField("userScore", 1).AddField("rivalScore", 0);
    }
    return Call(server.Port(), "Matches/" + action, form)["status"].get<int>();
  };
  // A failed ASSERT_EQ leaves only this lambda; the test itself goes on.
  const auto start = [&](const ScriptedPlayer::Identity& user, int rival) {
    ASSERT_EQ(call(user, "initializeMatch", rival), 0);
  };
  const auto win = [&](const ScriptedPlayer::Identity& user, int rival) {
    return call(user, "storeMatchResult", rival);
  };

  // A list, because arrive hands out references that must survive later emplace_back calls.
  std::list<ScriptedPlayer> players;
  const auto arrive = [&](const ScriptedPlayer::Identity& user) -> ScriptedPlayer& {
    ScriptedPlayer& player = players.emplace_back(MakeUdpLink("127.0.0.1", server.Port()), user);
    EXPECT_EQ(Await(player), (Reports{"connected", "lobby joined"}));
    return player;
  };
  ScriptedPlayer& host = arrive(ana);
  ScriptedPlayer& guest = arrive(ben);
  ScriptedPlayer& loner = arrive(cleo);
  host.client.CreateRoom("room", {});
  ASSERT_EQ(Await(host), (Reports{"room created", "room joined"}));
  guest.client.JoinRoom("room");
  ASSERT_EQ(Await(guest), Reports{"room joined"});
  loner.client.CreateRoom("alone", {});
  ASSERT_EQ(Await(loner), (Reports{"room created", "room joined"}));

  // Ben's claim is refused at 1,800,000,000 and accepted at 1,800,000,007, so a refused claim does
  // not use up the match.
  start(ben, ana.userId);
  EXPECT_EQ(win(ben, ana.userId), 1) << "no online match ends at once";
  now += 7;
  EXPECT_EQ(win(ben, ana.userId), 0);
  start(ana, ben.userId);
  now += 7;
  EXPECT_EQ(win(ana, ben.userId), 1) << "only one of the two can have won";
  // Cleo sits in a room of her own, so neither a named rival nor -1 gets her a win.
  start(cleo, ana.userId);
  now += 7;
  EXPECT_EQ(win(cleo, ana.userId), 1);
  EXPECT_EQ(win(cleo, -1), 1);

  // Dan leaves the room once Ana's mulligan has opened: a walk-over, which her game reports at
  // once.
  host.client.LeaveRoom();
  ASSERT_FALSE(Await(guest).empty());
  ScriptedPlayer& rival = arrive(dan);
  // Ben still sits in "room", so that name is not free.
  host.client.CreateRoom("again", {});
  ASSERT_EQ(Await(host), (Reports{"room created", "room joined"}));
  rival.client.JoinRoom("again");
  ASSERT_EQ(Await(rival), Reports{"room joined"});
  ASSERT_EQ(Await(host), Reports{fmt::format("entered player{}", dan.userId)});
  start(ana, dan.userId);
  EXPECT_EQ(win(ana, dan.userId), 1);
  // Only 4 on the clock here, against the 7 given to a match played out: the relay saw Dan leave
  // after Ana's match had begun. Her claim names -1 as the rival, which was refused for Cleo, whom
  // nobody had left.
  now += 4;
  rival.client.LeaveRoom();
  ASSERT_EQ(Await(host), Reports{fmt::format("left player{}", dan.userId)});
  EXPECT_EQ(win(ana, -1), 0);
  start(dan, ana.userId);
  now += 7;
  EXPECT_EQ(win(dan, ana.userId), 1) << "the one who left cannot have won";

  // Cleo gives up in her first mulligan, and Ben's game reports his win at once.
  guest.client.JoinRoom("alone");
  ASSERT_EQ(Await(guest), Reports{"room joined"});
  ASSERT_EQ(Await(loner), Reports{fmt::format("entered player{}", ben.userId)});
  start(ben, cleo.userId);
  start(cleo, ben.userId);
  now += 4;
  EXPECT_EQ(win(cleo, ben.userId), 1) << "no surrender came from Ben";
  // The event travels by UDP and the result by a form call, so the test waits until Ben has heard
  // event 101 before it claims his win. The clock stands where it stood when Cleo was refused;
  // only the surrender is new.
  guest.client.SendEvent(6);
  loner.client.SendEvent(101);
  ASSERT_EQ(Await(guest), Reports{fmt::format("event 101")});
  EXPECT_EQ(win(ben, cleo.userId), 0);
}

}  // namespace
}  // namespace kv

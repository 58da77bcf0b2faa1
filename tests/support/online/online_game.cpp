#include "support/online/online_game.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/options.h"
#include "platform/data/files.h"
#include "support/realtime/server_program.h"

namespace kv {
namespace {

// Ends a player that hangs, before the test itself is given up.
constexpr unsigned kMostRealSeconds = 280;
constexpr char kServerFolder[] = "server";
constexpr char kPlayersTemporaryFolder[] = "tmp";
constexpr char kClockFile[] = "clock";

server::BackendOptions ServersBackend(const OnlineGame::Venue& venue) {
  server::BackendOptions options = EmbeddedBackendOptions();
  options.databaseFile = venue.folder / kServerFolder / "kickvale.db";
  if (venue.clock) options.clock = [clock = venue.clock] { return clock->Now(); };
  return options;
}

// Without the exit handlers and destructors, which belong to the test's own process.
[[noreturn]] void LeaveProcess() {
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

[[noreturn]] void RunPlayer(const PlayerScript& script, const OnlineGame::Venue& venue,
                            std::size_t player) {
  alarm(kMostRealSeconds);
  // A player that is killed leaves its own temporary folder behind, so it keeps it in the one that
  // the test removes.
  setenv("TMPDIR", (venue.folder / kPlayersTemporaryFolder).c_str(), 1);
  SCOPED_TRACE(fmt::format("in the process of player {}", player));
  try {
    OnlineGame game(venue, player);
    script(game);
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what();
  }
  LeaveProcess();
}

// A player that has ended, in whatever way, must not hold the others up.
void AwaitPlayers(std::map<pid_t, std::size_t> running, Lockstep& lockstep) {
  while (!running.empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::erase_if(running, [&](const auto& entry) {
      const auto [process, player] = entry;
      int status = 0;
      if (waitpid(process, &status, WNOHANG) == 0) return false;
      lockstep.Leave(player);
      const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      EXPECT_TRUE(status == 0 || wasKilled) << "Player " << player << " ended with " << status;
      return true;
    });
  }
}

}  // namespace

OnlineGame::OnlineGame(const Venue& venue, std::size_t player)
    : GameDriver(player + 1, ServersBackend(venue)),
      venue_(venue),
      address_(fmt::format("http://127.0.0.1:{}", venue.port)),
      http_(std::make_shared<PacedTransport>(address_, [this, player] {
        if (venue_.clock) venue_.clock->MoveTo(GetClock().UtcSeconds());
        venue_.lockstep.Step(player);
      })) {}

Connections OnlineGame::Connect() {
  const ServerAddress server = ServerAddress::Parse(address_);
  return {.backendUrl = server.backendUrl,
          .http = http_,
          .realtime = MakeUdpLink(server.relayHost, server.relayPort)};
}

void OnlineGame::Tell(const std::string& topic, std::string_view text) const {
  WriteFileAtomically(venue_.folder / topic, text);
}

std::string OnlineGame::Hear(const std::string& topic, float maxSeconds) {
  std::optional<std::string> note;
  RunUntil(
      fmt::format("another player tells \"{}\"", topic),
      [&] { return (note = ReadFile(venue_.folder / topic)).has_value(); }, maxSeconds);
  return *note;
}

void OnlineGame::RunInRealTimeUntil(std::string_view what, const std::function<bool()>& condition,
                                    float maxSeconds) {
  const auto afterAFrame = [&] {
    std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / kFramesPerSecond));
    return condition();
  };
  RunUntil(what, afterAFrame, maxSeconds);
}

void OnlineGame::BeKilled() {
  if (!testing::Test::HasFailure()) raise(SIGKILL);
  LeaveProcess();
}

void PlayTogether(const std::vector<PlayerScript>& players) {
  TemporaryFolder folder;
  // Where every game's virtual clock starts.
  SharedClock clock(folder / kClockFile, ManualClock().UtcSeconds());
  std::filesystem::create_directories(folder / kPlayersTemporaryFolder);
  const ServerProgram server(folder / kServerFolder, {.testClock = folder / kClockFile});
  Lockstep lockstep(players.size());
  std::map<pid_t, std::size_t> running;
  for (std::size_t player = 0; player < players.size(); ++player) {
    const pid_t process = ForkChild();
    if (process == 0) RunPlayer(players[player], {folder, server.port, lockstep, &clock}, player);
    running[process] = player;
  }
  AwaitPlayers(std::move(running), lockstep);
}

}  // namespace kv

// Several whole games, each in a process of its own, around one real server. They talk to it over
// real sockets, and their virtual clocks run in step and as fast as the machine allows; the
// server's backend keeps the time of the latest of them.
//
//   PlayTogether({[](OnlineGame& game) { game.ArriveHome(); game.Tell("ready"); },
//                 [](OnlineGame& game) { game.ArriveHome(); game.Hear("ready"); }});
#pragma once

#include "support/game_driver.h"
#include "support/online/lockstep.h"
#include "support/online/paced_transport.h"
#include "support/online/shared_clock.h"

namespace kv {

// GetBackend, CreateUser and CallAs work on the database of the running server. Network and Relay
// are not in use.
class OnlineGame : public GameDriver {
public:
  struct Venue {
    TemporaryFolder& folder;
    int port;
    Lockstep& lockstep;
    // None for a server on the system's clock.
    SharedClock* clock = nullptr;
  };

  OnlineGame(const Venue& venue, std::size_t player);

  // The server's replies so far to an action such as "Matches/storeMatchResult".
  const std::vector<Json>& Replies(const std::string& action) { return http_->Replies(action); }

  // Notes between the players, outside the game. Hearing plays on until the note is there.
  void Tell(const std::string& topic, std::string_view text = {}) const;
  std::string Hear(const std::string& topic, float maxSeconds = 60);

  // For what only real time brings about, such as the relay's giving up on a silent game.
  void RunInRealTimeUntil(std::string_view what, const std::function<bool()>& condition,
                          float maxSeconds = 30);

  // Ends this process without a word to the server. The test goes on with the other players.
  [[noreturn]] static void BeKilled();

protected:
  Connections Connect() override;

private:
  Venue venue_;
  std::string address_;
  std::shared_ptr<PacedTransport> http_;
};

using PlayerScript = std::function<void(OnlineGame&)>;

// Returns when all scripts have ended. Whatever fails in one of them fails the test.
void PlayTogether(const std::vector<PlayerScript>& players);

}  // namespace kv

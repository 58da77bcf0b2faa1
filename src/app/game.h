// The one place where the game is put together, for a player's window and for the tests alike.
#pragma once

#include <memory>
#include <string>

#include "platform/net/http.h"
#include "platform/realtime/realtime_link.h"
#include "server/backend/backend.h"

namespace kv {

class Engine;
class Profile;

// How the game reaches its server.
struct Connections {
  std::string backendUrl;
  std::shared_ptr<HttpTransport> http;
  std::unique_ptr<RealtimeLink> realtime;
};

// Sets up all that is process-wide. It must outlive the engine, whose components use it to the end.
class Game {
public:
  Game(const Profile& profile, Connections connections);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The first scene loads in the engine's next frame.
  void Start(Engine& engine) const;

private:
  std::string backendUrl_;
};

// For a backend in the game's own process. Its database is in memory until it is given a file.
server::BackendOptions EmbeddedBackendOptions();

}  // namespace kv

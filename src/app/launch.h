// A player's launch: everything that is put together before the first frame, for the game's own
// program and for the benchmark that times it, so that both go the same way.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>

#include "app/game.h"
#include "app/options.h"
#include "platform/base/time.h"
#include "platform/engine.h"
#include "platform/sdl/window.h"

namespace kv {

namespace server {
class Server;
}

class Profile;

struct LaunchOptions {
  WindowOptions window;
  std::optional<ServerAddress> server;  // None for a server of the game's own.
  std::uint64_t randomSeed = 0;
};

// Members are taken down in the opposite order: the engine first, the window last.
class Launch {
public:
  // Throws what the window, the sound, the server or the game throws, with one line for the
  // player. The first scene loads in the engine's first frame.
  Launch(const Profile& profile, const LaunchOptions& options);
  ~Launch();
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;

  Window& GetWindow() { return window_; }
  Engine& GetEngine() { return engine_; }

private:
  struct Speakers;

  // First, so that the first pictures are read while everything else is made.
  bool readingAhead_;
  // The game's own server starts on another thread while the window is made.
  std::future<std::unique_ptr<server::Server>> embeddedStarting_;
  Window window_;
  std::unique_ptr<Speakers> speakers_;
  std::unique_ptr<server::Server> embedded_;
  Game game_;
  SystemClock clock_;
  Engine engine_;
};

}  // namespace kv

// A player's launch: everything that is put together before the first frame, for the game's own
// program and for the benchmark that times it, so that both go the same way.
#pragma once

#include <cstdint>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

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

// The engine and the game are taken down first, then the sound, the window and the server.
class Launch {
public:
  // Throws what the window, the sound, the server or the game throws, with one line for the
  // player. The first scene loads in the engine's first frame, most often before the window is up.
  Launch(const Profile& profile, const LaunchOptions& options);
  ~Launch();
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;

  Window& GetWindow() { return window_; }
  Engine& GetEngine() { return *engine_; }

private:
  struct Speakers;

  void StartGame(const Profile& profile, const LaunchOptions& options, const std::stop_token& stop);
  void TakeDownGame();

  // First, so that the first pictures are read while everything else is made.
  bool readingAhead_;
  // The game's own server starts on another thread while the window is made.
  std::future<std::unique_ptr<server::Server>> embeddedStarting_;
  // Made on the thread below, and the main thread's from the first frame in the window on.
  std::unique_ptr<server::Server> embedded_;
  std::optional<Game> game_;
  SystemClock clock_;
  std::optional<Engine> engine_;
  std::exception_ptr startFailure_;
  // While the window is made, the game starts and runs its first frames unseen on a thread of its
  // own, so that the answers to its first requests are in by the time there is something to show.
  std::jthread starting_;
  Window window_;
  std::unique_ptr<Speakers> speakers_;
};

}  // namespace kv

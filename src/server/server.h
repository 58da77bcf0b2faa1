// The backend over HTTP and the real-time relay, on one event loop and one port number.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/backend/backend.h"

namespace kv::server {

struct ServerOptions {
  BackendOptions backend;
  std::string host = "127.0.0.1";
  // 0 lets the system choose.
  std::uint16_t port = 0;
};

class Server {
public:
  // Listens as soon as it returns, so a request sent before the loop runs only waits its turn.
  // Throws std::runtime_error when the content, the database or the address is unusable.
  explicit Server(ServerOptions options);
  // Stops the thread of Start() and waits for it.
  ~Server();

  std::uint16_t Port() const;

  // Serves on a thread of its own until destroyed. A loop that fails is logged.
  void Start();

  // Makes SIGTERM and SIGINT end Run(), even if they arrive before it is called.
  void StopOnSignals();

  // Serves on the calling thread. Throws std::runtime_error if the loop fails.
  void Run();

private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kv::server

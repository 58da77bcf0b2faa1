/*
 * Runs the HTTP front and the relay on one libevent loop, both on the same port number. The
 * constructor opens the ports and watches the doorbell; Run() then serves until a watched event
 * breaks the loop, on the caller's thread or on the one that Start() makes. The destructor rings
 * the doorbell to end that thread and joins it before the state goes.
 */
#include "server/server.h"

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <event2/event.h>
#include <fmt/core.h>
#include <unistd.h>

#include "server/http_front.h"
#include "server/log.h"
#include "server/relay/relay_host.h"

namespace kv::server {
namespace {

using LoopPtr = std::unique_ptr<event_base, decltype(&event_base_free)>;
using EventPtr = std::unique_ptr<event, decltype(&event_free)>;

// A port that the system picks for TCP may be taken for UDP.
constexpr int kPortAttempts = 20;

// Lets another thread wake the loop, which is not thread-safe itself.
class Doorbell {
public:
  Doorbell() {
    if (pipe(ends_.data()) != 0) throw std::runtime_error("Cannot make a pipe");
  }
  Doorbell(const Doorbell&) = delete;
  Doorbell& operator=(const Doorbell&) = delete;
  ~Doorbell() { std::ranges::for_each(ends_, close); }

  int Watched() const { return ends_[0]; }

  // The byte is never read, so the pipe stays readable and a ring before the loop runs is not
  // lost. A signal can interrupt write(), hence the retry.
  void Ring() const {
    while (write(ends_[1], "!", 1) < 0 && errno == EINTR) {
    }
  }

private:
  std::array<int, 2> ends_{};
};

LoopPtr MakeLoop() {
  LoopPtr loop(event_base_new(), event_base_free);
  if (!loop) throw std::runtime_error("Cannot make an event loop");
  return loop;
}

}  // namespace

struct Server::State {
  explicit State(BackendOptions options) : backend(std::move(options)) {}

  void Listen(const std::string& host, std::uint16_t port) {
    const auto checkTicket = [this](int userId, std::string_view ticket) {
      return backend.TicketBelongsTo(ticket, userId);
    };
    const RoomWatch watch{
        .met = [this](int userId, int rivalId) { backend.NoteMeeting(userId, rivalId); },
        .left = [this](int leaverId, int userId) { backend.NoteRivalLeft(userId, leaverId); },
        .gaveUp = [this](int giverId, int userId) { backend.NoteRivalGaveUp(userId, giverId); }};
    // With port 0 each round lets TCP pick a port, then tries the same number for UDP. A fixed
    // port gets one try, as another would ask for the same number.
    for (int attemptsLeft = port == 0 ? kPortAttempts : 1; attemptsLeft > 0; --attemptsLeft) {
      http.emplace(*loop, backend, host, port);
      relay = RelayHost::Listen(*loop, host, http->Port(), checkTicket, watch);
      if (relay) return;
    }
    throw std::runtime_error(fmt::format("Cannot listen on {}:{} for UDP", host, http->Port()));
  }

  // `source` is a descriptor or a signal number, as `what` tells. The event goes into `stops`
  // before the check, so it is freed also when event_add fails.
  void StopAt(int source, short what) {
    const auto stop = [](evutil_socket_t, short, void* running) {
      event_base_loopbreak(static_cast<event_base*>(running));
    };
    const EventPtr& watch =
        stops.emplace_back(event_new(loop.get(), source, what, stop, loop.get()), event_free);
    if (!watch || event_add(watch.get(), nullptr) != 0) {
      throw std::runtime_error("Cannot watch for the order to stop");
    }
  }

  // The order matters: members are destroyed from last to first, so the relay, the front and the
  // events go before the loop that they use, and the backend goes last.
  Backend backend;
  LoopPtr loop = MakeLoop();
  Doorbell doorbell;
  std::vector<EventPtr> stops;
  std::optional<HttpFront> http;
  std::unique_ptr<RelayHost> relay;
  std::thread thread;
};

Server::Server(ServerOptions options)
    : state_(std::make_unique<State>(std::move(options.backend))) {
  // Writing to a client that has gone must fail, and not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  state_->Listen(options.host, options.port);
  state_->StopAt(state_->doorbell.Watched(), EV_READ);
}

Server::~Server() {
  // Without Start() there is no thread to stop.
  if (!state_->thread.joinable()) return;
  state_->doorbell.Ring();
  state_->thread.join();
}

std::uint16_t Server::Port() const {
  return state_->http->Port();
}

void Server::Start() {
  state_->thread = std::thread([this] {
    // An exception that left the thread's function would end the process.
    try {
      Run();
    } catch (const std::exception& failure) {
      LogProblem(failure.what());
    }
  });
}

void Server::StopOnSignals() {
  for (const int signal : {SIGTERM, SIGINT}) state_->StopAt(signal, EV_SIGNAL);
}

void Server::Run() {
  if (event_base_dispatch(state_->loop.get()) < 0) {
    throw std::runtime_error("The server's event loop failed");
  }
}

}  // namespace kv::server

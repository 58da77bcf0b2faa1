// What libevent's HTTP server costs with nothing to do: it answers every POST with the same reply
// of a given size, as the server's front would. bench_server measures the server beside it.
// Usage: bench_http_floor BYTES. It prints its port on a line of its own, and serves until its
// standard input closes.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>
#include <event2/http.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

struct Loop {
  std::unique_ptr<event_base, decltype(&event_base_free)> base{event_base_new(), event_base_free};
  std::string reply;
};

// The same as the server's front does for each reply: no delay for the last piece, and a type.
void Answer(evhttp_request* request, void* given) {
  const auto& loop = *static_cast<Loop*>(given);
  evhttp_connection* connection = evhttp_request_get_connection(request);
  const evutil_socket_t socket = bufferevent_getfd(evhttp_connection_get_bufferevent(connection));
  const int on = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  evhttp_add_header(evhttp_request_get_output_headers(request), "Content-Type", "application/json");
  evbuffer_add(evhttp_request_get_output_buffer(request), loop.reply.data(), loop.reply.size());
  evhttp_send_reply(request, HTTP_OK, "OK", nullptr);
}

// Ends the loop once whoever started this program has gone.
void StopOnClosedInput(evutil_socket_t, short, void* base) {
  char ignored[64];
  if (read(STDIN_FILENO, ignored, sizeof ignored) <= 0) {
    event_base_loopbreak(static_cast<event_base*>(base));
  }
}

// A JSON object of exactly `bytes` bytes, or nothing at all for 0.
std::string ReplyOf(std::size_t bytes) {
  const std::string open = R"({"status":0,"padding":")";
  const std::string close = R"("})";
  if (bytes < open.size() + close.size()) return std::string(bytes, ' ');
  return open + std::string(bytes - open.size() - close.size(), 'x') + close;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_http_floor BYTES\n");
    return EXIT_FAILURE;
  }
  Loop loop;
  loop.reply = ReplyOf(std::strtoul(argv[1], nullptr, 10));
  const std::unique_ptr<evhttp, decltype(&evhttp_free)> http(evhttp_new(loop.base.get()),
                                                             evhttp_free);
  evhttp_bound_socket* bound = evhttp_bind_socket_with_handle(http.get(), "127.0.0.1", 0);
  if (!bound) {
    std::perror("bench_http_floor: listen");
    return EXIT_FAILURE;
  }
  evhttp_set_allowed_methods(http.get(), EVHTTP_REQ_POST);
  evhttp_set_gencb(http.get(), Answer, &loop);
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(evhttp_bound_socket_get_fd(bound), reinterpret_cast<sockaddr*>(&address), &size);
  std::printf("%d\n", ntohs(address.sin_port));
  std::fflush(stdout);

  event* input = event_new(loop.base.get(), STDIN_FILENO, EV_READ | EV_PERSIST, StopOnClosedInput,
                           loop.base.get());
  event_add(input, nullptr);
  event_base_dispatch(loop.base.get());
  event_free(input);
  return EXIT_SUCCESS;
}

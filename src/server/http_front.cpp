#include "server/http_front.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/listener.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include "server/log.h"

namespace kv::server {
namespace {

// A percent-encoded match log is the largest form.
constexpr int kMaxBodyBytes = 1 << 20;
constexpr int kMaxHeaderBytes = 16 << 10;
constexpr std::size_t kMaxFields = 64;
constexpr int kIdleSeconds = 60;
constexpr std::string_view kServicesSegment = "/services/";
// A failed accept leaves the connection waiting and the socket readable, so that the listener would
// be woken again at once: out of descriptors, it would spin and log without end.
constexpr timeval kAcceptRest = {.tv_sec = 0, .tv_usec = 250'000};
constexpr auto kAcceptFailureLogGap = std::chrono::minutes(1);

// Removes the text up to the first separator, and the separator too.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view head = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

// Keeps an encoded zero byte, for the backend to refuse, where libevent's form parser would cut
// the value short.
std::string Decode(std::string_view encoded) {
  std::size_t size = 0;
  const std::unique_ptr<char, decltype(&std::free)> decoded(
      evhttp_uridecode(std::string(encoded).c_str(), 1, &size), std::free);
  return decoded ? std::string(decoded.get(), size) : std::string();
}

std::string BodyOf(evhttp_request* request) {
  evbuffer* input = evhttp_request_get_input_buffer(request);
  std::string body(evbuffer_get_length(input), '\0');
  evbuffer_copyout(input, body.data(), body.size());
  return body;
}

// What follows "/services/" in the path; the game puts a version before that.
std::optional<std::string_view> RouteOf(evhttp_request* request) {
  const char* given = evhttp_uri_get_path(evhttp_request_get_evhttp_uri(request));
  const std::string_view path = given ? given : "";
  const std::size_t start = path.find(kServicesSegment);
  if (start == std::string_view::npos) return std::nullopt;
  return path.substr(start + kServicesSegment.size());
}

// Otherwise the last piece of a long reply on a kept-alive connection waits until the game
// acknowledges the rest, which it puts off for tens of milliseconds.
void SendPromptly(evhttp_request* request) {
  evhttp_connection* connection = evhttp_request_get_connection(request);
  bufferevent* buffer = connection ? evhttp_connection_get_bufferevent(connection) : nullptr;
  const evutil_socket_t socket = buffer ? bufferevent_getfd(buffer) : -1;
  if (socket < 0) return;
  const int on = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Replies that have been sent, whose room the next ones are written into. Freeing a reply of
// tens of kilobytes can have the allocator give memory back to the system, to take it again at the
// next reply: a system call, a flush of the address space on every core, and page faults, each
// time. One list a thread, as a loop runs on one.
std::vector<std::string>& SpareReplies() {
  thread_local std::vector<std::string> spares;
  return spares;
}

// As many as are sent at once to the few clients of a busy moment, and as long as a start-up with
// room to spare; others are freed.
constexpr std::size_t kMostSpareReplies = 8;
constexpr std::size_t kMostSpareBytes = 256 << 10;

std::string SpareReply() {
  std::vector<std::string>& spares = SpareReplies();
  if (spares.empty()) return {};
  std::string spare = std::move(spares.back());
  spares.pop_back();
  return spare;
}

void SendJson(evhttp_request* request, std::string text) {
  SendPromptly(request);
  evhttp_add_header(evhttp_request_get_output_headers(request), "Content-Type", "application/json");
  // The buffer takes the text over rather than copy it, and gives it back once it is sent.
  auto owned = std::make_unique<std::string>(std::move(text));
  const auto release = [](const void*, std::size_t, void* given) {
    const std::unique_ptr<std::string> sent(static_cast<std::string*>(given));
    std::vector<std::string>& spares = SpareReplies();
    if (spares.size() < kMostSpareReplies && sent->capacity() <= kMostSpareBytes) {
      spares.push_back(std::move(*sent));
    }
  };
  evbuffer* output = evhttp_request_get_output_buffer(request);
  if (evbuffer_add_reference(output, owned->data(), owned->size(), release, owned.get()) == 0) {
    static_cast<void>(owned.release());
  } else {
    evbuffer_add(output, owned->data(), owned->size());
  }
  evhttp_send_reply(request, HTTP_OK, "OK", nullptr);
}

void Serve(evhttp_request* request, void* backend) {
  std::optional<std::string_view> route = RouteOf(request);
  if (!route) return evhttp_send_error(request, HTTP_NOTFOUND, nullptr);
  const std::optional<Fields> fields = ParseForm(BodyOf(request));
  if (!fields) return evhttp_send_error(request, HTTP_BADREQUEST, nullptr);
  const std::string_view controller = TakeUntil(*route, '/');
  SendJson(request,
           static_cast<Backend*>(backend)->Handle(controller, *route, *fields, SpareReply()));
}

std::uint16_t PortOf(evhttp_bound_socket* socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(evhttp_bound_socket_get_fd(socket), reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

// While a reply is being written, libevent goes on reading to learn of a close, and so would keep
// without end whatever a client that never takes its replies sends meanwhile. Reading stops once
// one whole request waits, and resumes as it is taken.
bufferevent* NewConnectionBuffer(event_base* loop, void*) {
  bufferevent* buffer = bufferevent_socket_new(loop, -1, BEV_OPT_CLOSE_ON_FREE);
  if (buffer) bufferevent_setwatermark(buffer, EV_READ, 0, kMaxHeaderBytes + kMaxBodyBytes);
  return buffer;
}

void ResumeAccepting(evutil_socket_t, short, void* listener) {
  evconnlistener_enable(static_cast<evconnlistener*>(listener));
}

// Rests, and says so once a minute at most. The listener goes with its front, which is destroyed
// only while the loop does not run, so that the timer never fires after it.
void RestFromAccepting(evconnlistener* listener, void*) {
  const int error = errno;
  evconnlistener_disable(listener);
  if (event_base_once(evconnlistener_get_base(listener), -1, EV_TIMEOUT, ResumeAccepting, listener,
                      &kAcceptRest) != 0) {
    evconnlistener_enable(listener);
  }
  using Clock = std::chrono::steady_clock;
  static std::atomic<Clock::rep> loggedAt = 0;  // None yet.
  const Clock::rep now = Clock::now().time_since_epoch().count();
  const Clock::rep last = loggedAt.load();
  if (last != 0 && Clock::duration(now - last) < kAcceptFailureLogGap) return;
  loggedAt = now;
  LogProblem(fmt::format("Cannot accept connections, and waits: {}", std::strerror(error)));
}

}  // namespace

std::optional<Fields> ParseForm(std::string_view body) {
  if (body.find('\0') != std::string_view::npos) return std::nullopt;
  Fields fields;
  while (!body.empty()) {
    if (fields.size() == kMaxFields) return std::nullopt;
    std::string_view value = TakeUntil(body, '&');
    const std::string_view name = TakeUntil(value, '=');
    fields.emplace_back(Decode(name), Decode(value));
  }
  return fields;
}

HttpFront::HttpFront(event_base& loop, Backend& backend, const std::string& host,
                     std::uint16_t port)
    : http_(evhttp_new(&loop), evhttp_free) {
  evhttp_bound_socket* socket =
      http_ ? evhttp_bind_socket_with_handle(http_.get(), host.c_str(), port) : nullptr;
  if (!socket) {
    throw std::runtime_error(
        fmt::format("Cannot listen on {}:{}: {}", host, port, std::strerror(errno)));
  }
  port_ = PortOf(socket);
  evconnlistener_set_error_cb(evhttp_bound_socket_get_listener(socket), RestFromAccepting);
  evhttp_set_allowed_methods(http_.get(), EVHTTP_REQ_POST);
  evhttp_set_max_body_size(http_.get(), kMaxBodyBytes);
  evhttp_set_max_headers_size(http_.get(), kMaxHeaderBytes);
  evhttp_set_timeout(http_.get(), kIdleSeconds);
  evhttp_set_bevcb(http_.get(), NewConnectionBuffer, nullptr);
  evhttp_set_gencb(http_.get(), Serve, &backend);
}

}  // namespace kv::server

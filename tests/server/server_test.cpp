#include "server/server.h"

#include <filesystem>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/install_folder.h"
#include "platform/temporary_folder.h"
#include "support/guest.h"
#include "support/realtime/server_calls.h"
#include "support/realtime/server_program.h"

namespace kv {
namespace {

using testing::HasSubstr;

Form Registration(const std::string& name) {
  Form form;
  for (const auto& [field, value] : GuestRegistration(name, "phone")) form.AddField(field, value);
  return form;
}

TEST(Server, TheProgramOutlivesBadRequestsAndKeepsItsUsersAcrossRestarts) {
  const TemporaryFolder folder;
  const std::string name = "Zoë & co=1+%";
  {
    const ServerProgram server(folder / "data");
    const std::string path = "/services/Users/register";
    EXPECT_NE(Send(server.port, "/elsewhere", Form())->Error(), "");
    EXPECT_NE(Send(server.port, path, std::nullopt)->Error(), "");
    EXPECT_NE(Send(server.port, path, Registration(std::string(2 << 20, 'a')))->Error(), "");
    EXPECT_EQ(Call(server.port, "Users", Form())["status"], -100);
    EXPECT_EQ(Call(server.port, "Users/register", Registration({"a\0b", 3}))["status"], -100);
    EXPECT_EQ(Call(server.port, "Users/register", Registration(name))["status"], 0);
  }
  const ServerProgram server(folder / "data");
  nlohmann::json reply =
      Call(server.port, "KVQConfig/getData", Form().AddField("deviceuid", "phone"));
  EXPECT_EQ(reply["usuario"]["nombre"], name);

  const Form order = Form()
                         .AddField("data", R"({"orderId":"kickvale.coins.small"})")
                         .AddField("ticket", reply["Users"]["ticket"].get<std::string>());
  EXPECT_EQ(Call(server.port, "InAPPPurchases/insertTemp", order)["status"], -6001);
}

std::uint16_t PortOf(int socket, int (*name)(int, sockaddr*, socklen_t*)) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  if (name(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
  return address.sin_family == AF_INET ? ntohs(address.sin_port) : 0;
}

// The end of a long reply would otherwise wait for the game to acknowledge the rest, which on a
// kept-alive connection it does only after some tens of milliseconds.
TEST(Server, SendsRepliesWithoutWaitingForAcknowledgements) {
  server::Server embedded({.backend = {.contentFolder = InstallFolder() / "content"}});
  embedded.Start();
  const int game = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(embedded.Port())};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(game, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::string request =
      "POST /services/KVQConfig/getURL HTTP/1.1\r\nHost: localhost\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 9\r\n\r\nversion=1";
  ASSERT_EQ(send(game, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
  std::array<char, 256> reply{};
  ASSERT_GT(recv(game, reply.data(), reply.size(), 0), 0);
  EXPECT_THAT(std::string(reply.data()), HasSubstr("200 OK"));

  // The server's end of the connection is one of this process's sockets.
  int serverEnds = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int socket = std::stoi(entry.path().filename().string());
    if (socket == game || PortOf(socket, getpeername) != PortOf(game, getsockname)) continue;
    int noDelay = 0;
    socklen_t size = sizeof noDelay;
    ASSERT_EQ(getsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, &size), 0);
    EXPECT_EQ(noDelay, 1);
    ++serverEnds;
  }
  EXPECT_EQ(serverEnds, 1);
  close(game);
}

TEST(Server, OnItsOwnThreadItAnswersAtOnceAndHoldsItsPort) {
  server::ServerOptions options{.backend = {.contentFolder = InstallFolder() / "content"}};
  {
    server::Server embedded(options);
    embedded.Start();
    options.port = embedded.Port();
    EXPECT_EQ(Call(options.port, "Users/register", Registration("Ann"))["status"], 0);
    EXPECT_THAT([&] { server::Server second(options); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Cannot listen")));
  }
  EXPECT_NE(Send(options.port, "/services/KVQConfig/getURL", Form())->Error(), "");
}

// A failed accept leaves the listening socket readable; a server out of descriptors must wait for
// some to come free rather than spin, and take connections again once they have.
TEST(Server, RestsWhileOutOfDescriptorsAndAcceptsAgainAfter) {
  server::Server embedded({.backend = {.contentFolder = InstallFolder() / "content"}});
  embedded.Start();
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
  const auto openNow = std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                     std::filesystem::directory_iterator());
  rlimit scarce = before;
  scarce.rlim_cur = static_cast<rlim_t>(openNow + 16);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &scarce), 0);

  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(embedded.Port())};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const auto connectOne = [&] {
    const int game = socket(AF_INET, SOCK_STREAM, 0);
    if (game >= 0) connect(game, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return game;
  };
  // Clients and the server's ends share this process's descriptors; the spare one, given up once
  // all are taken, lets one more connection wait where the server cannot accept it.
  const int spare = dup(STDIN_FILENO);
  ASSERT_GE(spare, 0);
  std::vector<int> games;
  for (int game = connectOne(); game >= 0; game = connectOne()) {
    games.push_back(game);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  close(spare);
  games.push_back(connectOne());
  ASSERT_GE(games.back(), 0);

  const auto busy = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  };
  const auto busyBefore = busy();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_LT(busy() - busyBefore, std::chrono::milliseconds(100));

  for (const int game : games) close(game);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
  EXPECT_EQ(Call(embedded.Port(), "KVQConfig/getURL", Form().AddField("version", "1"))["status"],
            0);
}

// A client that sends request after request and never reads a reply leaves the server with a reply
// it cannot finish; what the client sends meanwhile must wait in the client's own buffers, not in
// the server's memory.
TEST(Server, ReadsNoFurtherFromAClientThatDoesNotTakeItsReplies) {
  server::Server embedded({.backend = {.contentFolder = InstallFolder() / "content"}});
  embedded.Start();
  const int greedy = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  const int small = 4096;
  setsockopt(greedy, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(embedded.Port())};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  connect(greedy, reinterpret_cast<sockaddr*>(&address), sizeof address);

  // A visitor's start-up is the longest reply that needs no account.
  const std::string request =
      "POST /services/KVQConfig/getData HTTP/1.1\r\nHost: localhost\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: 15\r\n\r\ndeviceuid=phone";
  std::string burst;
  while (burst.size() < (std::size_t{1} << 20)) burst += request;
  constexpr std::size_t kOffered = std::size_t{256} << 20;
  constexpr std::size_t kMostHeld = std::size_t{48} << 20;  // The system's buffers, and a request.
  std::size_t taken = 0;
  pollfd writable{.fd = greedy, .events = POLLOUT};
  while (taken < kOffered && poll(&writable, 1, 500) == 1) {
    const ssize_t sent = send(greedy, burst.data(), burst.size(), MSG_NOSIGNAL);
    if (sent <= 0) break;
    taken += static_cast<std::size_t>(sent);
  }
  EXPECT_LT(taken, kMostHeld);
  EXPECT_EQ(Call(embedded.Port(), "KVQConfig/getURL", Form().AddField("version", "1"))["status"],
            0);
  close(greedy);
}

}  // namespace
}  // namespace kv

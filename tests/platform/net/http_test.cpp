/*
 * Checks the Http calls against a real loopback socket, and the test that tells loopback URLs from
 * others. SetUp binds a free port and installs the curl transport; Answer starts a thread that
 * takes one connection, records the request and replies; Await pumps until the download is done.
 * Answer has to be called before the request it is meant for, and the future it stores holds what
 * the server received.
 */
#include "platform/net/http.h"

#include <future>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/curl_transport.h"
#include "platform/net/url.h"

namespace kv {
namespace {

using testing::EndsWith;
using testing::StartsWith;

constexpr std::size_t kReplyLimit = 64;

// Talks to a loopback socket that answers one request.
class HttpTest : public testing::Test {
protected:
  void SetUp() override {
    // No port is named, so the system picks a free one, and getsockname reads it back for the
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("http://127.0.0.1:{}/action", ntohs(address.sin_port));
    Http::SetTransport(MakeCurlTransport(kReplyLimit));
  }

  void TearDown() override {
    Http::SetTransport({});
    // Wakes a server thread still waiting in accept, which would otherwise keep the wait below
    // from ending. The socket is closed once that thread is done with it.
    shutdown(listener_, SHUT_RDWR);
    if (request.valid()) request.wait();
    close(listener_);
  }

  // requestEnd tells when the request is complete, as the client keeps its connection open for the
  // reply. The blank line ends a GET; for a form the last field must be given, since the body
  // follows that line.
  void Answer(std::string status, std::string body, std::string requestEnd = "\r\n\r\n") {
    // Listening starts before the thread does, so a connection made at once is queued and not
    // refused.
    listen(listener_, 1);
    // Storing a new future waits for the thread of the one it replaces, so two answers do not
    // compete for a connection.
    request = std::async(std::launch::async, [=, this] {
      const int client = accept(listener_, nullptr, nullptr);
      std::string received;
      for (char c = 0; !received.ends_with(requestEnd) && read(client, &c, 1) == 1;) received += c;
      // No length is sent unless the status brings one along, so the body ends where the
      // connection closes.
      const auto reply = fmt::format("HTTP/1.0 {}\r\n\r\n{}", status, body);
      // Without the flag, a client that hangs up early could end the process with SIGPIPE.
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(client);
      return received;
    });
  }

  static Download Await(const DownloadRef& download) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!download->IsDone() && std::chrono::steady_clock::now() < deadline) {
      Http::Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(download->IsDone());
    return *download;
  }

  std::string url;
  std::future<std::string> request;

private:
  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(HttpTest, PostsAFormToLoopbackPastAnyProxy) {
  // A proxy that is not the test's server, with no exception left in the environment: the request
  // arrives only if loopback goes round the proxy by itself.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  Answer("200 OK", "welcome", "last=1");

  const Download reply = Await(Http::Post(url, Form().AddField("a", "b c").AddField("last", 1)));

  ASSERT_EQ(reply.Error(), "");
  EXPECT_EQ(reply.Text(), "welcome");
  EXPECT_THAT(request.get(), AllOf(StartsWith("POST /action "), EndsWith("a=b%20c&last=1")));
}

// A server nearby answers within the frame in which a request was made, and the next pump brings
// the reply, rather than the request going out only then.
TEST_F(HttpTest, SendsARequestAtOnceAndHandsOutTheReplyAtThePump) {
  Answer("200 OK", "welcome", "last=1");
  const DownloadRef download = Http::Post(url, Form().AddField("last", 1));
  // The server gets the whole request and finishes without a Pump in between, so Post itself must
  // have sent it.
  ASSERT_EQ(request.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_FALSE(download->IsDone());

  Http::Pump();
  EXPECT_TRUE(download->IsDone());
  EXPECT_EQ(download->Text(), "welcome");
}

TEST_F(HttpTest, ReportsEachKindOfFailure) {
  EXPECT_NE(Await(Http::Get(url)).Error(), "") << "nobody listens yet";
  EXPECT_EQ(Await(Http::Get("file:///etc/passwd")).Error(), "Not a web address");

  Answer("503 Busy", "later");
  EXPECT_EQ(Await(Http::Get(url)).Error(), "HTTP status 503");

  Answer("200 OK", std::string(kReplyLimit + 1, 'x'));
  EXPECT_EQ(Await(Http::Get(url)).Error(), "The reply is too large");

  // Answer pastes the status into the head of the reply, so a header can ride along behind it.
  Answer("302 Found\r\nLocation: file:///etc/passwd", "");
  EXPECT_EQ(Await(Http::Get(url)).Error(), "Unsupported protocol");

  // A form is never sent on, so a redirect leaves it unanswered.
  Answer("307 Temporary Redirect\r\nLocation: /elsewhere", "moved", "last=1");
  EXPECT_EQ(Await(Http::Post(url, Form().AddField("last", 1))).Error(), "HTTP status 307");

  // Forty bytes are promised and nine come.
  Answer("200 OK\r\nContent-Length: 40", "cut short");
  EXPECT_THAT(Await(Http::Get(url)).Error(), testing::HasSubstr("partial"));
}

TEST(Url, LoopbackIsJudgedByTheHostAlone) {
  for (const char* url : {"http://localhost:80/", "http://127.0.0.2/", "https://[::1]:9/a"}) {
    EXPECT_TRUE(IsLoopbackUrl(url)) << url;
  }
  // The first two begin like loopback addresses, but the host is a longer name in one and
  // a.example, after the user part, in the other.
  for (const char* url : {"http://127.0.0.1.example/", "http://localhost@a.example/", ""}) {
    EXPECT_FALSE(IsLoopbackUrl(url)) << url;
  }
}

}  // namespace
}  // namespace kv

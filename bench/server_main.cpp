// The server over loopback HTTP: the start-up reply with few and with many users stored, and how
// many start-ups and chat polls it answers a second on one core, beside libevent answering the
// same requests with a fixed reply on that core.
#include <atomic>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include <curl/curl.h>
#include <fmt/core.h>
#include <pthread.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game.h"
#include "figures.h"
#include "platform/data/json.h"
#include "platform/temporary_folder.h"
#include "server/server.h"

namespace kv::bench {
namespace {

constexpr int kClubMembers = 4;  // The first users, who poll; the start-up asks for the others.
constexpr int kChatMessages = 50;
// A p99 of this many rests on 50 samples.
constexpr int kStartUps = 5000;
// The rates of the server and of the floor are measured in turns, so that a change in what else
// the machine does touches both.
constexpr int kRateRounds = 3;
constexpr double kRateSeconds = 1;
// Enough to keep the one core busy: with fewer, libevent alone would wait for requests.
constexpr int kMostClients = 12;

std::string Device(int user) {
  return fmt::format("bench-device-{:05}", user);
}

Json Call(server::Backend& backend, std::string_view controller, std::string_view action,
          const server::Fields& fields) {
  const Json reply = Json::Parse(backend.Handle(controller, action, fields));
  if (reply["status"].Int(-1) != 0) {
    throw std::runtime_error(fmt::format("{}/{} failed: {}", controller, action, reply.Dump()));
  }
  return reply;
}

// Registers `users` devices, and gives the first ones a club with a full chat. Returns the
// tickets of its members.
std::vector<std::string> Fill(const std::filesystem::path& database, int users) {
  server::BackendOptions options = EmbeddedBackendOptions();
  options.databaseFile = database;
  server::Backend backend(options);
  std::vector<std::string> tickets;
  for (int user = 0; user < users; ++user) {
    const Json reply = Call(backend, "Users", "register",
                            {{"nombre", fmt::format("Player{}", user)},
                             {"deviceuid", Device(user)},
                             {"idioma", "en"},
                             {"tipo_login", "1"}});
    if (user < kClubMembers) tickets.push_back(reply["Users"]["ticket"].Text());
    if (user == 0)
      backend.SetBalances(reply["usuario"]["id"].RequiredInt(), {.cash = 1000, .stars = 60});
  }
  const auto as = [&](int member, server::Fields fields) {
    fields.emplace_back("ticket", tickets.at(member));
    return fields;
  };
  const std::string club = Call(backend, "Club", "createClub",
                                as(0, {{"name", "Vale Rovers"},
                                       {"desc", "Say hello!"},
                                       {"is_open", "1"},
                                       {"stars", "0"}}))["Club"]["club"]["id"]
                               .Text();
  for (int member = 1; member < kClubMembers; ++member) {
    Call(backend, "Club", "joinClub", as(member, {{"id_club", club}}));
  }
  for (int i = 0; i < kChatMessages; ++i) {
    Call(backend, "Club", "sendTextMessage",
         as(i % kClubMembers, {{"msg", fmt::format("Message {}: who is up for a match?", i)}}));
  }
  return tickets;
}

void PinTo(const std::vector<int>& cores) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int core : cores) CPU_SET(core, &set);
  pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

// The cores that this process may use.
std::vector<int> OwnCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  pthread_getaffinity_np(pthread_self(), sizeof set, &set);
  std::vector<int> cores;
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &set)) cores.push_back(core);
  }
  return cores;
}

// A server whose thread runs on `core` alone. The caller is kept off it.
class PinnedServer {
public:
  PinnedServer(const std::filesystem::path& database, int core) {
    server::ServerOptions options{.backend = EmbeddedBackendOptions()};
    options.backend.databaseFile = database;
    server_.emplace(options);
    std::vector<int> others = OwnCores();
    std::erase(others, core);
    if (others.empty()) throw std::runtime_error("the server needs a core of its own");
    PinTo({core});
    server_->Start();
    PinTo(others);
    url_ = fmt::format("http://127.0.0.1:{}/services/", server_->Port());
  }

  const std::string& Url() const { return url_; }

private:
  std::optional<server::Server> server_;
  std::string url_;
};

// One kept-alive connection, as the game's own.
class Client {
public:
  explicit Client(std::string url) : url_(std::move(url)), curl_(curl_easy_init()) {
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &Client::Write);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &reply_);
  }
  ~Client() { curl_easy_cleanup(curl_); }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Throws unless the backend says that all went well.
  const std::string& Post(const std::string& route, const std::string& form) {
    Send(route, form);
    if (!reply_.starts_with(R"({"status":0)")) {
      throw std::runtime_error(fmt::format("{} failed: {}", route, reply_.substr(0, 200)));
    }
    return reply_;
  }

  // Throws only when there is no answer at all.
  const std::string& Send(const std::string& route, const std::string& form) {
    reply_.clear();
    const std::string address = url_ + route;
    curl_easy_setopt(curl_, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, form.c_str());
    const CURLcode code = curl_easy_perform(curl_);
    if (code != CURLE_OK) {
      throw std::runtime_error(fmt::format("{} failed: {}", route, curl_easy_strerror(code)));
    }
    return reply_;
  }

private:
  static std::size_t Write(char* data, std::size_t, std::size_t size, void* reply) {
    static_cast<std::string*>(reply)->append(data, size);
    return size;
  }

  std::string url_;
  CURL* curl_;
  std::string reply_;
};

std::string StartUpForm(int user) {
  return fmt::format(
      "lic=1.0.0&appversion=1.00&appname=BRISKMOOR&deviceuid={0}&llaveroUUID={0}&tipo_login=1"
      "&updatesImagenes=timestamp&idioma=en",
      Device(user));
}

struct Stored {
  std::string url;
  int users = 0;
};

// The 99th percentile, in milliseconds, of start-ups by users at random, of each server. Their
// requests take turns, so that both meet the same conditions of the machine. First each server
// starts every one of its users up once, as one that has run for a while has seen them: otherwise
// the few users of the small store would all have been seen many times and most of the large
// store's never, and the figures would compare first start-ups with later ones.
std::vector<double> StartUpP99s(const std::vector<Stored>& servers) {
  std::vector<std::unique_ptr<Client>> clients;
  std::vector<std::vector<double>> seconds(servers.size());
  int mostUsers = 0;
  for (const Stored& server : servers) {
    clients.push_back(std::make_unique<Client>(server.url));
    mostUsers = std::max(mostUsers, server.users);
  }
  for (int i = 0; i < mostUsers - kClubMembers; ++i) {
    for (std::size_t s = 0; s < servers.size(); ++s) {
      const int user = kClubMembers + i % (servers[s].users - kClubMembers);
      clients[s]->Post("KVQConfig/getData", StartUpForm(user));
    }
  }
  std::mt19937 random(7);
  for (int i = 0; i < kStartUps; ++i) {
    for (std::size_t s = 0; s < servers.size(); ++s) {
      std::uniform_int_distribution<int> pick(kClubMembers, servers[s].users - 1);
      const std::string form = StartUpForm(pick(random));
      const auto start = Clock::now();
      clients[s]->Post("KVQConfig/getData", form);
      seconds[s].push_back(SecondsSince(start));
    }
  }
  std::vector<double> p99s;
  for (const auto& samples : seconds) p99s.push_back(1000 * Percentile(samples, 99));
  return p99s;
}

// libevent's HTTP server alone, in a process of its own on `core`, answering every request with
// the same `bytes`.
class Floor {
public:
  Floor(std::size_t bytes, int core) {
    int output[2];
    int input[2];
    if (pipe(output) != 0 || pipe(input) != 0) throw std::runtime_error("no pipe for the floor");
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_http_floor")
            .string();
    const std::string size = std::to_string(bytes);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start the floor");
    if (pid_ == 0) {
      cpu_set_t set;
      CPU_ZERO(&set);
      CPU_SET(core, &set);
      sched_setaffinity(0, sizeof set, &set);
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      for (int end : {input[0], input[1], output[0], output[1]}) close(end);
      execl(program.c_str(), program.c_str(), size.c_str(), nullptr);
      _exit(127);
    }
    close(input[0]);
    close(output[1]);
    stdin_ = input[1];
    char line[16] = {};
    const ssize_t read = ::read(output[0], line, sizeof line - 1);
    close(output[0]);
    const int port = read > 0 ? std::atoi(line) : 0;
    if (port <= 0) throw std::runtime_error("the floor did not start: " + program);
    url_ = fmt::format("http://127.0.0.1:{}/services/", port);
  }
  ~Floor() {
    close(stdin_);
    waitpid(pid_, nullptr, 0);
  }
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;

  const std::string& Url() const { return url_; }

private:
  pid_t pid_ = -1;
  int stdin_ = -1;
  std::string url_;
};

// Gives the form of a client's next request.
using Forms = std::function<std::string(std::mt19937&)>;

// The replies in kRateSeconds to kept-alive clients, each of which waits for a reply before it asks
// again.
long Replies(const std::string& url, const std::string& route, const Forms& forms, bool checked,
             int clients) {
  std::atomic<long> replies = 0;
  std::atomic<bool> failed = false;
  const auto start = Clock::now();
  std::vector<std::jthread> threads;
  for (int i = 0; i < clients; ++i) {
    threads.emplace_back([&, i] {
      try {
        std::mt19937 random(i);
        Client client(url);
        while (SecondsSince(start) < kRateSeconds) {
          const std::string form = forms(random);
          checked ? client.Post(route, form) : client.Send(route, form);
          ++replies;
        }
      } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench_server: %s\n", failure.what());
        failed = true;
      }
    });
  }
  threads.clear();
  if (failed) throw std::runtime_error(route + " failed");
  return replies;
}

struct Rates {
  double server = 0;
  double floor = 0;
};

// The server's and the floor's replies a second to the same requests, taking turns.
Rates RatesOf(const std::string& serverUrl, const std::string& floorUrl, const std::string& route,
              const Forms& forms) {
  const int clients = std::min<int>(kMostClients, static_cast<int>(OwnCores().size()));
  long server = 0;
  long floor = 0;
  for (int round = 0; round < kRateRounds; ++round) {
    floor += Replies(floorUrl, route, forms, false, clients);
    server += Replies(serverUrl, route, forms, true, clients);
  }
  const double seconds = kRateRounds * kRateSeconds;
  return {.server = static_cast<double>(server) / seconds,
          .floor = static_cast<double>(floor) / seconds};
}

// The club's members poll its chat of 50 messages, beside an empty reply.
void ReportChatPolls(const std::string& url, const std::vector<std::string>& members,
                     int serverCore) {
  const Forms polls = [&](std::mt19937& random) {
    return "ticket=" +
           members[std::uniform_int_distribution<std::size_t>(0, members.size() - 1)(random)];
  };
  const Floor emptyReply(0, serverCore);
  const Rates chat = RatesOf(url, emptyReply.Url(), "Club/getMessages", polls);
  Report("chat_polls_per_second", chat.server);
  Report("chat_polls_floor_per_second", chat.floor);
  Report("chat_poll_to_floor", chat.floor / chat.server);
}

}  // namespace
}  // namespace kv::bench

// With "chat", measures only the chat polls, with few users stored, and with "start-up" only the
// start-ups with few and with many: quick looks while working on them.
int main(int argc, char** argv) try {
  using namespace kv::bench;
  const std::string_view only = argc > 1 ? argv[1] : "";
  const bool chatOnly = only == "chat";
  curl_global_init(CURL_GLOBAL_DEFAULT);
  const kv::TemporaryFolder folder;
  std::vector<std::string> members;
  const std::vector<int> stores = chatOnly ? std::vector{10} : std::vector{10, 10'000};
  for (const int users : stores) {
    const auto filling = Clock::now();
    members = Fill(folder / fmt::format("users-{}.db", users), users);
    std::printf("stored %d users in %.1f s\n", users, SecondsSince(filling));
  }
  // Both on one core: their requests take turns, so that whatever else that core does slows both.
  const int serverCore = OwnCores().front();
  const PinnedServer few(folder / "users-10.db", serverCore);
  if (chatOnly) {
    ReportChatPolls(few.Url(), members, serverCore);
    return EXIT_SUCCESS;
  }
  const PinnedServer many(folder / "users-10000.db", serverCore);
  const std::vector<double> p99s = StartUpP99s({{few.Url(), 10}, {many.Url(), 10'000}});
  Report("start_up_p99_ms_10_users", p99s[0]);
  Report("start_up_p99_ms_10000_users", p99s[1]);
  Report("start_up_many_to_few", p99s[1] / p99s[0]);
  if (only == "start-up") return EXIT_SUCCESS;

  // A start-up by a user at random, beside a fixed reply of the size of one.
  const Forms startUps = [](std::mt19937& random) {
    return StartUpForm(std::uniform_int_distribution<int>(kClubMembers, 10'000 - 1)(random));
  };
  std::mt19937 random(11);
  const std::size_t startUpBytes =
      Client(many.Url()).Post("KVQConfig/getData", startUps(random)).size();
  const Floor fixedReply(startUpBytes, serverCore);
  const Rates startUp = RatesOf(many.Url(), fixedReply.Url(), "KVQConfig/getData", startUps);
  Report("start_up_reply_bytes", static_cast<double>(startUpBytes));
  Report("start_ups_per_second", startUp.server);
  Report("start_ups_floor_per_second", startUp.floor);
  Report("start_up_to_floor", startUp.floor / startUp.server);

  ReportChatPolls(many.Url(), members, serverCore);
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "bench_server: %s\n", failure.what());
  return EXIT_FAILURE;
}

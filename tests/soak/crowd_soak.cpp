// Many users at once against a real server, each doing a mix of what the game does, for a while:
// no reply may fail or be late, and the server's memory must level off.
#include <algorithm>
#include <atomic>
#include <barrier>
#include <fstream>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "platform/temporary_folder.h"
#include "protocol/stand_in_receipt.h"
#include "soak/backend_calls.h"
#include "soak/soak_settings.h"
#include "support/realtime/server_program.h"

namespace kv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Longer than any player would wait for a reply.
constexpr auto kLatestReply = 10s;
// What the server may grow by once every user has arrived: caches fill, but nothing may pile up.
constexpr long kMostGrowthKb = 8 * 1024;
constexpr const char* kCoinPack = "kickvale.coins.small";

long ResidentKb(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return -1;
}

// What all users have seen, kept under a lock.
class Tally {
public:
  void Note(const std::string& route, const Reply& reply, std::initializer_list<int> fine) {
    const std::scoped_lock lock(mutex_);
    ++calls_;
    slowest_ = std::max(slowest_, reply.took);
    if (!reply.error.empty()) {
      Fail(reply.error);
    } else if (std::ranges::find(fine, reply.Status()) == fine.end()) {
      Fail(fmt::format("{} answered {}", route, reply.body.dump().substr(0, 200)));
    } else if (reply.took > kLatestReply) {
      Fail(fmt::format("{} took {:.1f} s", route, reply.took.count()));
    }
  }

  void Fail(const std::exception& failure) {
    const std::scoped_lock lock(mutex_);
    Fail(failure.what());
  }

  int Calls() const { return calls_; }
  int Failures() const { return failures_; }
  std::chrono::duration<double> Slowest() const { return slowest_; }
  const std::vector<std::string>& FirstFailures() const { return first_; }

private:
  void Fail(std::string what) {
    if (++failures_ <= 10) first_.push_back(std::move(what));
  }

  std::mutex mutex_;
  int calls_ = 0;
  int failures_ = 0;
  std::chrono::duration<double> slowest_{};
  std::vector<std::string> first_;
};

// One user: arrives as the game does, then does one thing after another until the end.
class User {
public:
  User(int port, int number, Tally& tally)
      : port_(port),
        device_(fmt::format("crowd-device-{}", number)),
        tally_(tally),
        chance_(number) {}

  void Arrive() {
    ticket_ = RegisterUser(port_, device_).ticket;
    Relaunch();
  }

  void Act() {
    switch (chance_.Range(0, 10)) {
      case 0:
        return Relaunch();
      case 1:
        return Do("Boxes/refresh", {}, {0});
      case 2:
        return Do("Shop/getUserShop", {}, {0});
      case 3:
        return Do("Shop/buyCash", {{"type", "1"}}, {0, 52});
      case 4:
        return Do("Ranking/getRanking", {}, {0});
      case 5:
        return Do("Club/searchClub", {{"name", "club"}}, {0});
      case 6:
        return Do("Users/selectLanguage", {{"language", "en"}}, {0});
      case 7:
        return Do("Coleccion/getCardInfo", {{"cardID", "9"}, {"cardType", "1"}}, {0});
      default:
        return BuyCoins();
    }
  }

private:
  // Each start of the game gets a new ticket.
  void Relaunch() {
    const Reply reply = Call(port_, "KVQConfig/getData", {{"deviceuid", device_}});
    tally_.Note("KVQConfig/getData", reply, {0});
    if (reply.Status() == 0) ticket_ = reply.body["Users"]["ticket"].get<std::string>();
  }

  void Do(const std::string& route, Fields fields, std::initializer_list<int> fine) {
    fields.emplace_back("ticket", ticket_);
    tally_.Note(route, Call(port_, route, fields), fine);
  }

  void BuyCoins() {
    const Reply reserved =
        Call(port_, "InAPPPurchases/insertTemp",
             {{"ticket", ticket_}, {"data", fmt::format(R"({{"orderId":"{}"}})", kCoinPack)}});
    tally_.Note("InAPPPurchases/insertTemp", reserved, {0});
    if (reserved.Status() != 0) return;
    const std::string transaction = fmt::format("{}-{}", device_, ++purchases_);
    Do("InAPPPurchases/insertPago",
       {{"data", kCoinPack},
        {"transactionID", transaction},
        {"receipt", protocol::StandInReceipt(kCoinPack, transaction)},
        {"referencia", reserved.body["InAPPPurchases"]["referencia"].get<std::string>()}},
       {0});
  }

  int port_;
  std::string device_;
  Tally& tally_;
  RandomStream chance_;
  std::string ticket_;
  int purchases_ = 0;
};

TEST(Crowd, ManyUsersAtOnceDoAMixOfWhatTheGameDoes) {
  const int users = SoakSetting("KICKVALE_SOAK_USERS", 50);
  const auto time = std::chrono::seconds(SoakSetting("KICKVALE_SOAK_CROWD_SECONDS", 20));
  // Under the address sanitizer freed memory waits in a quarantine of 256 MB, which would hide
  // any growth; a small one lets it show. Other builds ignore the setting.
  const char* sanitizing = std::getenv("ASAN_OPTIONS");
  setenv("ASAN_OPTIONS",
         fmt::format("{}:quarantine_size_mb=8", sanitizing ? sanitizing : "").c_str(), 1);
  const TemporaryFolder folder;
  const ServerProgram server(folder / "server", {.acceptsStandInReceipts = true});

  Tally tally;
  std::barrier arrived(users + 1);
  std::atomic<bool> over = false;
  std::vector<std::jthread> threads;
  for (int number = 0; number < users; ++number) {
    threads.emplace_back([&, number] {
      User user(server.port, number, tally);
      bool here = false;
      try {
        user.Arrive();
        here = true;
      } catch (const std::exception& failure) {
        tally.Fail(failure);
      }
      arrived.arrive_and_wait();
      while (here && !over) user.Act();
    });
  }
  arrived.arrive_and_wait();
  // Caches fill in the first moments; what comes after must level off.
  std::this_thread::sleep_for(time / 4);
  const long settledKb = ResidentKb(server.Process());
  std::this_thread::sleep_for(time - time / 4);
  const long finalKb = ResidentKb(server.Process());
  over = true;
  threads.clear();

  for (const std::string& failure : tally.FirstFailures()) ADD_FAILURE() << failure;
  EXPECT_EQ(tally.Failures(), 0);
  EXPECT_GT(settledKb, 0);
  EXPECT_LE(finalKb - settledKb, kMostGrowthKb) << "the server grows under a steady load";
  std::printf(
      "Soak figures: users=%d seconds=%lld calls=%d failures=%d slowest_ms=%lld "
      "server_kb_settled=%ld server_kb_final=%ld\n",
      users, static_cast<long long>(time.count()), tally.Calls(), tally.Failures(),
      static_cast<long long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(tally.Slowest()).count()),
      settledKb, finalKb);
}

}  // namespace
}  // namespace kv

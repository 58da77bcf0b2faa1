// The server and the game are killed at random moments while the game spends: coins on cash, and
// real money on coins. Every purchase that the game saw acknowledged must be on the server, and
// none may count twice.
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/services/services.h"
#include "economy/shop/iap_manager.h"
#include "platform/base/random.h"
#include "server/backend/storage/database.h"
#include "soak/ledger.h"
#include "soak/soak_settings.h"
#include "stand_ins/store/local_store.h"
#include "support/in_step.h"
#include "support/online/online_game.h"
#include "support/realtime/server_program.h"

namespace kv {
namespace {

using namespace std::chrono_literals;

// Pays for 25,000 cash packs even if no coin pack is ever credited, so the spending does not run
// dry.
constexpr int kStartingCoins = 1'000'000;
// The first cash pack and the first coin pack of the content.
constexpr int kCashPackPrice = 40;
constexpr int kCashPackCash = 500;
constexpr int kCoinPackCoins = 100;

// How long the test waits for one new acknowledgement before it gives up.
constexpr auto kLongestStall = 180s;
constexpr float kLongestPauseBeforeAKill = 2.5f;
constexpr unsigned kMostSpenderSeconds = 600;

// What a new spender needs to carry on from a killed one: the same port, the same profile and the
// same ledger.
struct Place {
  TemporaryFolder& folder;
  int port;
  std::filesystem::path profile;
  Ledger ledger;
};

// Judges the newest reply only. The list must not be empty, which both callers ensure by waiting
// until it has grown.
bool Succeeded(const std::vector<Json>& replies) {
  return Services::IsCorrectStatus(replies.back()["status"].Int(-1));
}

// Every failure in a spender is written down, since the process may die before it can say so.
class FailuresToLedger : public testing::EmptyTestEventListener {
public:
  // Keeps a reference, so the ledger must outlive the test's listeners. In a spender it does,
  // since the process exits without leaving RunSpender.
  explicit FailuresToLedger(const Ledger& ledger) : ledger_(ledger) {}
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.failed()) ledger_.Write(fmt::format("failure {}", result.summary()));
  }

private:
  const Ledger& ledger_;
};

void ScrollShopToTheEnd(OnlineGame& game) {
  game.Run(0.3f);
  game.Drag({640, 100}, {640, 620});
  game.Drag({640, 100}, {640, 620});
}

// "sent" is written before the tap and "got" only after a good reply. A kill in between leaves a
// "sent" alone, and then the server may or may not have granted the purchase. The final bounds
// rest on this order.
void BuyCash(OnlineGame& game, const Ledger& ledger) {
  game.Tap("CashPacks/Tile1");
  game.Widget("BuyCash");
  // Counted before the tap, so that the reply to an earlier purchase is not taken for this one.
  const auto before = game.Replies("Shop/buyCash").size();
  ledger.Write("sent cash");
  game.Tap("BuyCash");
  game.RunUntil("the cash is bought", [&] { return game.Replies("Shop/buyCash").size() > before; });
  if (Succeeded(game.Replies("Shop/buyCash"))) ledger.Write("got cash");
}

void BuyCoins(OnlineGame& game, const Ledger& ledger) {
  game.Tap("CoinPacks/Tile1");
  game.Widget("Store/Frame/Body/Confirm");
  const std::string action = "InAPPPurchases/insertPago";
  const auto before = game.Replies(action).size();
  ledger.Write("sent coins");
  game.Tap("Store/Frame/Body/Confirm");
  game.RunUntil("the coins are bought", [&] { return game.Replies(action).size() > before; });
  if (Succeeded(game.Replies(action))) {
    // The transaction is written, not just the fact, so that the test can look up each
    // acknowledged payment in the database by itself.
    ledger.Write(fmt::format("paid {}", IAPManager::lastProductBought.value().transactionId));
  }
}

// Until it is killed. Whatever goes wrong, the player starts the game again.
[[noreturn]] void SpendForever(OnlineGame& game, const Ledger& ledger) {
  // The round is shared by both loops and is not reset by a failure. Even rounds buy cash and odd
  // ones coins, so if round 2 fails on cash, round 3 begins with coins after the relaunch.
  for (int round = 0;; ++round) {
    try {
      game.Launch();
      game.WaitForScene("Home", 60);
      game.Tap("ShopButton");
      for (;; ++round) {
        ScrollShopToTheEnd(game);
        round % 2 ? BuyCoins(game, ledger) : BuyCash(game, ledger);
      }
    } catch (const std::exception& failure) {
      ledger.Write(fmt::format("restart {}", failure.what()));
    }
  }
}

// Once all is over: the store's purchases have all been confirmed, and the game agrees with the
// server.
void Settle(OnlineGame& game, int user) {
  game.Launch();
  game.WaitForScene("Home", 60);
  // Purchases that a kill left pending need time to be confirmed before they are counted.
  game.Run(5);
  EXPECT_EQ(LocalStore::PendingPurchases().size(), 0);
  ExpectInStepWithTheServer(game, user);
}

// First creates the user and spends, Again spends on with the same profile, and Last only settles
// and exits.
enum class Turn { First, Again, Last };

[[noreturn]] void RunSpender(const Place& place, Turn turn) {
  // SIGALRM ends the process by default, so a spender that hangs, or is left behind by a failed
  // test, does not run on for ever.
  alarm(kMostSpenderSeconds);
  testing::UnitTest::GetInstance()->listeners().Append(new FailuresToLedger(place.ledger));
  try {
    Lockstep lockstep(1);
    OnlineGame game({place.folder, place.port, lockstep}, 0);
    game.SwitchProfile(place.profile);
    if (turn == Turn::First) {
      const int user = game.CreateUser();
      game.GetBackend().SetBalances(user, {.coins = kStartingCoins});
      // Written after the balances are set, so whoever finds a user in the ledger can reckon from
      // the starting coins.
      place.ledger.Write(fmt::format("user {}", user));
    }
    if (turn == Turn::Last) {
      Settle(game, std::stoi(place.ledger.Entries("user").at(0)));
    } else {
      SpendForever(game, place.ledger);
    }
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what();
  }
  // _exit skips the exit handlers and destructors that the child has copied from the test process.
  // It also skips flushing, which is therefore done by hand.
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

pid_t StartSpender(const Place& place, Turn turn) {
  const pid_t process = ForkChild();
  // RunSpender does not return, so the child never goes on into the test's own loop.
  if (process == 0) RunSpender(place, turn);
  return process;
}

// Compares whole lines, as "sent cash" and "sent coins" share their first word.
std::size_t Count(const Ledger& ledger, std::string_view line) {
  return std::ranges::count(ledger.Lines(), line);
}

std::size_t Acknowledged(const Ledger& ledger) {
  return ledger.Entries("got").size() + ledger.Entries("paid").size();
}

void AwaitAnAcknowledgement(const Ledger& ledger) {
  // Taken afresh on each call, so only an acknowledgement that comes after the call ends the wait.
  // After a restart this shows that spending is under way again.
  const std::size_t before = Acknowledged(ledger);
  const auto deadline = std::chrono::steady_clock::now() + kLongestStall;
  while (Acknowledged(ledger) == before) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("The spending loop has stopped");
    }
    std::this_thread::sleep_for(10ms);
  }
}

void KillProcess(pid_t process) {
  // SIGKILL cannot be caught, so the process gets no chance to tidy up. Waiting for it then makes
  // sure that it is gone before anything else starts.
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);
}

// What must hold of the database after any kill: SQLite finds it whole, and the user's balances
// are those of the purchases on record, since each purchase changes both in one transaction.
void ExpectWholeAndConsistent(const std::filesystem::path& file, const Ledger& ledger) {
  // If the kill cut off a transaction, SQLite rolls it back when the file is next read, so the
  // checks see only what was committed.
  server::Database database(file);
  EXPECT_EQ(database.Rows<std::string>("PRAGMA integrity_check"),
            std::vector{std::tuple<std::string>("ok")});
  const auto users = ledger.Entries("user");
  if (users.empty()) return;
  const int user = std::stoi(users.at(0));
  const auto [coins, cash] =
      database.Rows<int, int>("SELECT coins, cash FROM users WHERE id = ?", user).at(0);
  const auto [paid] = database
                          .Rows<int>(
                              "SELECT COUNT(*) FROM payments WHERE user_id = ? AND "
                              "transaction_id IS NOT NULL",
                              user)
                          .at(0);
  EXPECT_EQ(cash % kCashPackCash, 0) << "cash that no purchase explains";
  // With 3 cash packs and 2 payments the user has 1500 cash and 1,000,000 - 120 + 200 = 1,000,080
  // coins. Then 80 + 1500 / 500 * 40 is 200, which is 2 * 100.
  EXPECT_EQ(coins - kStartingCoins + cash / kCashPackCash * kCashPackPrice, paid * kCoinPackCoins)
      << "coins that the payments on record do not explain";
}

struct Tally {
  int kills = 0;
  int serverKills = 0;
  int gameKills = 0;
  int checks = 0;  // Of the database, after each kill of the server.
};

TEST(Kills, AtRandomMomentsOfSpendingLoseNoAcknowledgedPurchaseAndDoubleNone) {
  const int kills = SoakSetting("KICKVALE_SOAK_KILLS", 10);
  RandomStream chance(SoakSetting("KICKVALE_SOAK_SEED", 1));
  TemporaryFolder folder;
  // The spenders' own temporary folders, which nobody removes when they are killed.
  std::filesystem::create_directories(folder / "tmp");
  // Set before the server and the spenders start, so that they inherit it and their leftovers go
  // when `folder` is removed.
  setenv("TMPDIR", (folder / "tmp").c_str(), 1);
  const std::string data = folder / "server";
  std::optional<ServerProgram> server;
  server.emplace(data, ServerProgram::Settings{.acceptsStandInReceipts = true});
  // Every later server takes this port again, since a game that outlives the server goes on
  // calling it.
  const int port = server->port;
  const Place place{folder, port, folder / "profile", Ledger(folder / "ledger")};

  Tally tally;
  pid_t spender = StartSpender(place, Turn::First);
  for (; tally.kills < kills; ++tally.kills) {
    AwaitAnAcknowledgement(place.ledger);
    std::this_thread::sleep_for(
        std::chrono::duration<float>(chance.Range(0.0f, kLongestPauseBeforeAKill)));
    const int victims = chance.Range(0, 3);  // The server, the game or both.
    // 0 stands for the server, 1 for the game and 2 for both, so "not 1" means that the server
    // dies and "not 0" that the game does.
    if (victims != 1) {
      server->Kill();
      ++tally.serverKills;
    }
    if (victims != 0) {
      KillProcess(spender);
      ++tally.gameKills;
    }
    if (victims != 1) {
      // Checked while no server runs, so nothing writes to the file between the kill and the
      // queries.
      ExpectWholeAndConsistent(folder / "server" / "kickvale.db", place.ledger);
      ++tally.checks;
      server.emplace(data, ServerProgram::Settings{port, true});
    }
    if (victims != 0) spender = StartSpender(place, Turn::Again);
  }
  // The last kill must be recovered from too, so spending has to resume once more before the
  // spender is stopped.
  AwaitAnAcknowledgement(place.ledger);
  KillProcess(spender);
  // Stays at -1 if waitpid fails, so that the check below does not pass by accident.
  int status = -1;
  waitpid(StartSpender(place, Turn::Last), &status, 0);
  EXPECT_EQ(status, 0);
  server.reset();

  const int user = std::stoi(place.ledger.Entries("user").at(0));
  server::Database database(folder / "server" / "kickvale.db");
  const auto [coins, cash] =
      database.Rows<int, int>("SELECT coins, cash FROM users WHERE id = ?", user).at(0);
  // A set holds a transaction once even if two rows carry it. The coins of a double credit would
  // then exceed its size, which the comparison with `coinsBought` shows.
  std::set<std::string> paid;
  for (const auto& [transaction] : database.Rows<std::string>(
           "SELECT transaction_id FROM payments WHERE user_id = ? AND transaction_id IS NOT NULL",
           user)) {
    paid.insert(transaction);
  }
  // Solved from the two balances: how many of each the server has granted.
  ASSERT_EQ(cash % kCashPackCash, 0);
  const int cashBought = cash / kCashPackCash;
  const int coinGain = coins - kStartingCoins + cashBought * kCashPackPrice;
  ASSERT_EQ(coinGain % kCoinPackCoins, 0);
  const int coinsBought = coinGain / kCoinPackCoins;

  const Ledger& ledger = place.ledger;
  // With 5 packs sent and 4 acknowledged, 4 or 5 may have been granted: 3 would mean a loss and 6
  // a double grant.
  EXPECT_GE(cashBought, Count(ledger, "got cash")) << "an acknowledged purchase was lost";
  EXPECT_LE(cashBought, Count(ledger, "sent cash")) << "a purchase was granted twice";
  EXPECT_LE(paid.size(), Count(ledger, "sent coins"));
  EXPECT_EQ(coinsBought, paid.size()) << "a payment was credited twice, or not at all";
  for (const std::string& transaction : ledger.Entries("paid")) {
    EXPECT_TRUE(paid.contains(transaction)) << "lost: " << transaction;
  }
  // A killed spender cannot report through its exit status, so the failures it wrote down are
  // raised here.
  for (const std::string& failure : ledger.Entries("failure")) ADD_FAILURE() << failure;
  std::printf(
      "Soak figures: kills=%d server_kills=%d game_kills=%d database_checks=%d cash_sent=%zu "
      "cash_acknowledged=%zu cash_granted=%d coins_sent=%zu coins_acknowledged=%zu "
      "coins_granted=%d restarts=%zu\n",
      tally.kills, tally.serverKills, tally.gameKills, tally.checks, Count(ledger, "sent cash"),
      Count(ledger, "got cash"), cashBought, Count(ledger, "sent coins"),
      ledger.Entries("paid").size(), coinsBought, ledger.Entries("restart").size());
}

}  // namespace
}  // namespace kv

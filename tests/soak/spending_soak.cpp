// Identical spending requests sent side by side, as a game that repeats a request while the first
// is still on its way, or several devices of one account, would send them: each is paid once, and
// none takes what the account does not have.
#include <barrier>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/temporary_folder.h"
#include "protocol/stand_in_receipt.h"
#include "soak/backend_calls.h"
#include "soak/soak_settings.h"
#include "support/realtime/server_program.h"

namespace kv {
namespace {

// The first cash pack and the first coin pack of the content.
constexpr int kCashPackPrice = 40;
constexpr int kCashPackCash = 500;
constexpr int kCoinPackCoins = 100;
constexpr const char* kCoinPack = "kickvale.coins.small";

struct Balances {
  int coins = 0;
  int cash = 0;
};

Balances BalancesOf(int port, const std::string& ticket) {
  const Reply reply = Call(port, "Boxes/refresh", {{"ticket", ticket}});
  const nlohmann::json& header = reply.body["Boxes"]["userHeader"];
  return {header["coins"].get<int>(), header["cash"].get<int>()};
}

// Sends the same request from `count` threads at once, and gives the replies.
std::vector<Reply> AllAtOnce(int port, const std::string& route, const Fields& fields, int count) {
  std::vector<Reply> replies(count);
  std::barrier start(count);
  std::vector<std::jthread> threads;
  for (Reply& reply : replies) {
    threads.emplace_back([&] {
      start.arrive_and_wait();
      reply = Call(port, route, fields);
    });
  }
  threads.clear();
  return replies;
}

int Successes(const std::vector<Reply>& replies, int refusal) {
  int successes = 0;
  for (const Reply& reply : replies) {
    EXPECT_TRUE(reply.error.empty()) << reply.error;
    EXPECT_TRUE(reply.Status() == 0 || reply.Status() == refusal) << reply.body.dump();
    successes += reply.Status() == 0 ? 1 : 0;
  }
  return successes;
}

TEST(Spending, IdenticalRequestsSideBySideArePaidOnceEach) {
  const int rounds = SoakSetting("KICKVALE_SOAK_SPENDING_ROUNDS", 5);
  const int twins = SoakSetting("KICKVALE_SOAK_SPENDING_TWINS", 16);
  const TemporaryFolder folder;
  const ServerProgram server(folder / "server", {.acceptsStandInReceipts = true});
  int cashGranted = 0;
  for (int round = 0; round < rounds; ++round) {
    const NewUser user = RegisterUser(server.port, fmt::format("spending-device-{}", round));
    const Balances start = BalancesOf(server.port, user.ticket);

    // More purchases than the coins pay for: exactly as many as they do go through.
    const int bought = Successes(
        AllAtOnce(server.port, "Shop/buyCash", {{"ticket", user.ticket}, {"type", "1"}}, twins),
        52);
    EXPECT_EQ(bought, std::min(twins, start.coins / kCashPackPrice)) << "round " << round;
    const Balances afterCash = BalancesOf(server.port, user.ticket);
    EXPECT_EQ(afterCash.coins, start.coins - bought * kCashPackPrice) << "round " << round;
    EXPECT_EQ(afterCash.cash, start.cash + bought * kCashPackCash) << "round " << round;
    cashGranted += bought;

    // One payment confirmed many times at once: its coins come once.
    const Reply reserved =
        Call(server.port, "InAPPPurchases/insertTemp",
             {{"ticket", user.ticket}, {"data", fmt::format(R"({{"orderId":"{}"}})", kCoinPack)}});
    ASSERT_EQ(reserved.Status(), 0) << reserved.body.dump();
    const std::string transaction = fmt::format("soak-transaction-{}", round);
    const Fields confirmation = {
        {"ticket", user.ticket},
        {"data", kCoinPack},
        {"transactionID", transaction},
        {"receipt", protocol::StandInReceipt(kCoinPack, transaction)},
        {"referencia", reserved.body["InAPPPurchases"]["referencia"].get<std::string>()}};
    const int confirmed =
        Successes(AllAtOnce(server.port, "InAPPPurchases/insertPago", confirmation, twins), -6001);
    EXPECT_GE(confirmed, 1) << "round " << round;
    const Balances afterPayment = BalancesOf(server.port, user.ticket);
    EXPECT_EQ(afterPayment.coins, afterCash.coins + kCoinPackCoins) << "round " << round;
    EXPECT_EQ(afterPayment.cash, afterCash.cash) << "round " << round;
    ASSERT_FALSE(testing::Test::HasFailure()) << "round " << round;
  }
  std::printf("Soak figures: rounds=%d twins=%d cash_granted=%d payments=%d\n", rounds, twins,
              cashGranted, rounds);
}

}  // namespace
}  // namespace kv

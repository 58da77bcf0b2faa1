// Requests of two users to one backend, one a line: "a Shop/buyBox type=7".
#include <array>
#include <sstream>

#include <nlohmann/json.hpp>

#include "fuzz/fuzzer.h"
#include "server/http_front.h"
#include "support/guest.h"

namespace kv::server {
namespace {

// A new backend takes far longer than an input, so several inputs share one.
constexpr int kInputsPerBackend = 200;
// The clock moves half an hour with each request, so waiting times can run out within one input.
constexpr int kSecondsPerRequest = 1800;
constexpr int kRich = 100'000;

// One backend with two rich guests. The clock lambda holds this, so a Session must stay where it
// was built.
class Session {
public:
  Session()
      : backend_({.contentFolder = "content",
                  .clock = [this] { return now_; },
                  .seed = 1,
                  .acceptStandInReceipts = true}),
        users_{Register("a"), Register("b")} {}

  void Post(const std::string& line) {
    std::istringstream words(line);
    std::string who, controller, action, body;
    // "a Shop/buyBox type=7" splits into "a", "Shop", "buyBox" and "type=7".
    std::getline(words >> who >> std::ws, controller, '/');
    std::getline(words >> action >> std::ws, body);
    auto fields = ParseForm(body);
    if (!fields) return;

    // Any first word other than "b" posts as the first user.
    const User& user = users_[who == "b" ? 1 : 0];
    fields->emplace(fields->begin(), "ticket", user.ticket);
    now_ += kSecondsPerRequest;
    const std::string reply = backend_.Handle(controller, action, *fields);
    Check(nlohmann::json::parse(reply).at("status").is_number_integer(), "it has a status", reply);
    Check(reply.find(R"("reason":"the server failed")") == std::string::npos,
          "input is refused before it can do harm", line);
    const Balances left = backend_.BalancesOf(user.id);
    Check(left.coins >= 0 && left.cash >= 0 && left.stars >= 0, "nobody is in debt", line);
  }

private:
  using User = Guest;

  User Register(const std::string& name) {
    const User user = RegisterGuest(backend_, name, name);
    backend_.SetBalances(user.id, {.coins = kRich, .cash = kRich});
    backend_.SetHolding(user.id, 1, {.copies = kRich});
    return user;
  }

  // The order of these members matters: the backend's clock reads now_, and Register needs a
  // finished backend to fill users_.
  std::int64_t now_ = 1'800'000'000;
  Backend backend_;
  std::array<User, 2> users_;
};

}  // namespace

void FuzzOne(std::string_view input) {
  static std::optional<Session> session;
  static int inputs = 0;
  // True for the very first input, so session is set before its first use. Until the next renewal,
  // each input meets the state left by those before it.
  if (inputs++ % kInputsPerBackend == 0) session.emplace();

  std::istringstream lines{std::string(input)};
  for (std::string line; std::getline(lines, line);) session->Post(line);
}

}  // namespace kv::server

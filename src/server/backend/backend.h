// The game's web service without its transport: it takes an action and answers with JSON text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv::server {

// A posted form, in order. Of a repeated name the last value counts.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct BackendOptions {
  std::filesystem::path contentFolder;
  // Empty keeps the database in memory.
  std::filesystem::path databaseFile;
  // Unix seconds. Empty uses the system's clock.
  std::function<std::int64_t()> clock;
  // Makes rewards, shops and computer rivals repeatable. Tickets are never predictable.
  std::optional<std::uint64_t> seed;
  // Lets the stand-in store, which charges nothing, pay for real-money products.
  bool acceptStandInReceipts = false;
  // Answers every action with the maintenance status and changes nothing.
  bool maintenance = false;
};

struct Balances {
  int coins = 0;
  int cash = 0;
  int stars = 0;
  int experience = 0;

  bool operator==(const Balances&) const = default;
};

// What a user has of one card.
struct Holding {
  int level = 1;
  int copies = 0;  // Spare copies, which upgrades and donations use up.

  bool operator==(const Holding&) const = default;
};

// Not thread-safe: one thread at a time.
class Backend {
public:
  // Throws std::runtime_error for content that breaks a rule, or a database it cannot use.
  explicit Backend(BackendOptions options);
  ~Backend();

  // Runs one action as one transaction. Never throws: any failure is a status in the reply. The
  // start-up and the chat poll write their replies into `reuse`, whose room is kept.
  std::string Handle(std::string_view controller, std::string_view action, const Fields& fields,
                     std::string reuse = {});

  bool TicketBelongsTo(std::string_view ticket, int userId);
  // The relay seated these two users, whose tickets it checked, in one room. Such a meeting makes
  // the match an online one, whose turns may be quick.
  void NoteMeeting(int userId, int rivalId);
  // The relay saw the rival leave the room in which the user stays, which may end the match early.
  void NoteRivalLeft(int userId, int rivalId);
  // The relay saw the rival give the match up, which ends it for the user at once.
  void NoteRivalGaveUp(int userId, int rivalId);

  // Administration: what an operator or a test may do behind the players' backs.

  void SetMaintenance(bool on);
  void ExpireTickets();
  // Replaces a value of config.json, such as "config_game_second_half".
  void OverrideConfig(std::string_view key, int value);
  // Replaces a member of an ad placement, such as ("after_match_vids", "active", 1).
  void OverrideAd(std::string_view placement, std::string_view member, int value);

  // These throw for an unknown user or card.
  Balances BalancesOf(int userId);
  void SetBalances(int userId, const Balances& balances);
  std::optional<Holding> HoldingOf(int userId, int cardId);
  void SetHolding(int userId, int cardId, const Holding& holding);
  // Card ids: the players in order, then the magic cards.
  std::vector<int> LineupOf(int userId);

private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kv::server

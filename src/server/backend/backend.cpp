#include "server/backend/backend.h"

#include <fmt/core.h>

#include "server/backend/controllers/controllers.h"
#include "server/backend/replies/json_text.h"
#include "server/backend/replies/start_up.h"
#include "server/backend/rules/seasons.h"
#include "server/backend/rules/visits.h"
#include "server/backend/storage/club_event.h"
#include "server/backend/storage/database.h"
#include "server/backend/storage/meetings.h"
#include "server/backend/storage/standings.h"
#include "server/log.h"

namespace kv::server {
namespace {

struct UnknownTicket : std::runtime_error {
  UnknownTicket() : std::runtime_error("the ticket is unknown") {}
};

Time SystemTime() {
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

// The status comes first, where a body that sets its own status keeps it. The body's members are
// written after it as they are, not copied into a tree of the whole reply.
std::string ReplyText(StatusCode status, const Json& body) {
  std::string text;
  JsonText writer(text);
  writer.Raw('{').Key("status");
  const auto own = body.is_object() ? body.find("status") : body.end();
  if (own != body.end()) {
    writer.Value(*own);
  } else {
    writer.Int(static_cast<int>(status));
  }
  if (body.is_object()) {
    for (auto member = body.begin(); member != body.end(); ++member) {
      if (member == own) continue;
      writer.Raw(',').Value(member.key()).Raw(':').Value(member.value());
    }
  }
  return std::move(text) + '}';
}

// For an action that writes its members as text itself, into `text`.
std::string ReplyText(Request& request, const Action& action, std::string text) {
  text.assign(R"({"status":0)");
  JsonText writer(text);
  action.write(request, writer);
  return std::move(text) + '}';
}

// The game ignores the reason; it is there for whoever reads the traffic.
std::string FailureText(StatusCode status, std::string_view reason) {
  return ReplyText(status, {{"reason", reason}});
}

// A ticket that is sent must be good, even where none is needed.
void IdentifySender(Request& request, const Action& action) {
  if (action.access == Access::Anyone && !request.form.Has("ticket")) return;
  if (!request.form.Has("ticket")) throw UnknownTicket();
  const auto userId = request.devices.UserOfTicket(request.form.Text("ticket", kIdentifier));
  if (!userId) throw UnknownTicket();
  Account& sender = request.accounts.Get(*userId, action.senderParts);
  // The reminders of a long absence show while the game runs, so the user may come back to a game
  // that kept its ticket and never starts up again. The gift is announced, and so must be read.
  if (ComebackCoins(sender, request.world) > 0) {
    GiveComebackGift(request.accounts.Get(*userId, kGiftsPart), request.world);
  }
  // The day's counts are cleared on a new day, and so must have been read.
  if (StartsNewDay(sender, request.world)) request.accounts.Get(*userId, kDailyCountsPart);
  NoteVisit(sender, request.world);
  request.sender = &sender;
}

}  // namespace

struct Backend::State {
  explicit State(BackendOptions given)
      : options(std::move(given)),
        content(LoadContent(options.contentFolder)),
        database(options.databaseFile),
        random(options.seed ? *options.seed : std::random_device{}()) {
    if (!options.clock) options.clock = SystemTime;
    // What the cache keeps of a club's chat is written from these, and dropped when they change.
    // A replay goes only with its message, whose own change counts when the replay's key is gone.
    database.Watch("club_messages", "{}.club_id");
    database.Watch("club_replays", "(SELECT club_id FROM club_messages WHERE id = {}.message_id)");
    // It keeps the authors' names too, in every club where they have written.
    database.WatchColumns("users", {"name", "social_id"},
                          "SELECT club_id AS changed_key FROM club_messages WHERE user_id = {}.id");
  }

  // Runs `work` as one transaction, in the season that the clock says.
  template <typename Work>
  auto Transact(Work work, bool startsByReading = false) {
    Database::Transaction transaction =
        startsByReading ? database.BeginReading() : database.Begin();
    const Time now = options.clock();
    const World world{content, random, now, CurrentSeason(now)};
    Accounts accounts(database);
    CloseEndedEvents(database, accounts, world);
    auto result = work(world, accounts);
    accounts.SaveChanges();
    transaction.Commit();
    return result;
  }

  // Gives the account as it is after `change`.
  template <typename Change>
  Account Edit(int userId, Change change) {
    return Transact([&](const World&, Accounts& accounts) {
      change(accounts.Get(userId));
      return accounts.Get(userId);
    });
  }

  Account Read(int userId) {
    return Edit(userId, [](Account&) {});
  }

  Season CurrentSeason(Time now) {
    const std::optional<Season> latest = LatestSeason(database);
    if (latest && now < latest->endsAt) return *latest;
    if (latest) EndSeason(*latest);
    const Season next = latest ? SeasonAfter(*latest, content, now) : FirstSeason(content, now);
    AddSeason(database, next);
    return next;
  }

  void EndSeason(const Season& season) {
    const int leastStars =
        std::min(content.seasons.ranks.front().stars, content.seasons.starsKeptWhole);
    for (const Standing& standing : StandingsFrom(database, leastStars)) {
      Accounts accounts(database);
      EndSeasonFor(accounts.Get(standing.userId), content, season, standing.position);
      accounts.SaveChanges();
    }
  }

  std::string Run(const Action& action, const Fields& fields, std::string& reuse) {
    if (options.maintenance) return MaintenanceText(action);
    const auto work = [&](const World& world, Accounts& accounts) {
      Request request{Form(fields), world, options, database, accounts, Devices(database), cache};
      IdentifySender(request, action);
      return action.write ? ReplyText(request, action, std::move(reuse))
                          : ReplyText(StatusCode::Ok, action.run(request));
    };
    if (!action.mostlyReads) return Transact(work);
    try {
      return Transact(work, true);
    } catch (const SQLite::Exception& failure) {
      // Another connection wrote before this one could: what was read may be stale, so all of it
      // runs again, holding the write lock from the start.
      if (!Database::IsBusy(failure)) throw;
      return Transact(work);
    }
  }

  // The game carries on with its start-up under maintenance, and needs its configuration for that.
  std::string MaintenanceText(const Action& action) {
    if (action.access != Access::Anyone) return ReplyText(StatusCode::Maintenance, Json());
    std::string text = R"({"status":)" + std::to_string(static_cast<int>(StatusCode::Maintenance));
    JsonText writer(text);
    WriteVisitorReply(cache, content, kEnglish, writer);
    return std::move(text) + '}';
  }

  BackendOptions options;
  Content content;
  Database database;
  Random random;
  // Written from the content, and so cleared whenever that changes.
  ReplyCache cache;
};

Backend::Backend(BackendOptions options) : state_(std::make_unique<State>(std::move(options))) {}

Backend::~Backend() = default;

std::string Backend::Handle(std::string_view controller, std::string_view action,
                            const Fields& fields, std::string reuse) {
  const Action* found = FindAction(controller, action);
  if (!found) return FailureText(StatusCode::Database, "there is no such action");
  const auto describe = [&](const std::exception& failure) {
    return fmt::format("{}/{}: {}", controller, action, failure.what());
  };
  try {
    return state_->Run(*found, fields, reuse);
  } catch (const UnknownTicket& failure) {
    return FailureText(StatusCode::SessionLost, failure.what());
  } catch (const Postponed& failure) {
    LogDetail(describe(failure));
    return FailureText(StatusCode::Database, failure.what());
  } catch (const Refusal& failure) {
    LogDetail(describe(failure));
    return FailureText(found->refusal, failure.what());
  } catch (const BadRequest& failure) {
    LogDetail(describe(failure));
    return FailureText(StatusCode::Database, failure.what());
  } catch (const std::exception& failure) {
    LogProblem(describe(failure));
    return FailureText(StatusCode::Database, "the server failed");
  }
}

bool Backend::TicketBelongsTo(std::string_view ticket, int userId) {
  return Devices(state_->database).UserOfTicket(ticket) == userId;
}

void Backend::NoteMeeting(int userId, int rivalId) {
  // Tests seat users whom only their relay knows.
  state_->Transact([&](const World& world, Accounts& accounts) {
    const bool known = accounts.Find(userId) && accounts.Find(rivalId);
    if (known) server::NoteMeeting(state_->database, userId, rivalId, world.now);
    return known;
  });
}

void Backend::NoteRivalLeft(int userId, int rivalId) {
  state_->Transact([&](const World& world, Accounts&) {
    server::NoteRivalLeft(state_->database, userId, rivalId, world.now);
    return true;
  });
}

void Backend::NoteRivalGaveUp(int userId, int rivalId) {
  state_->Transact([&](const World& world, Accounts&) {
    server::NoteRivalGaveUp(state_->database, userId, rivalId, world.now);
    return true;
  });
}

void Backend::SetMaintenance(bool on) {
  state_->options.maintenance = on;
}

void Backend::ExpireTickets() {
  Devices(state_->database).ExpireAllTickets();
}

void Backend::OverrideConfig(std::string_view key, int value) {
  Content& content = state_->content;
  const std::string name(key);
  (content.dynamicSettings.contains(name) ? content.dynamicSettings : content.settings)[name] =
      value;
  state_->cache.Clear();
}

void Backend::OverrideAd(std::string_view placement, std::string_view member, int value) {
  AdPlacement& ad = state_->content.ads.at(std::string(placement));
  if (member == "active") {
    ad.active = value > 0;
  } else if (member == "daily_cap") {
    ad.dailyCap = value;
  } else if (member == "reward") {
    ad.reward = value;
  } else {
    throw std::out_of_range(fmt::format("an ad placement has no {}", member));
  }
  state_->cache.Clear();
}

Balances Backend::BalancesOf(int userId) {
  return state_->Read(userId).balances;
}

void Backend::SetBalances(int userId, const Balances& balances) {
  state_->Edit(userId, [&](Account& user) { user.balances = balances; });
}

std::optional<Holding> Backend::HoldingOf(int userId, int cardId) {
  const Account user = state_->Read(userId);
  const auto holding = user.cards.find(state_->content.cards.At(cardId).id);
  return holding == user.cards.end() ? std::nullopt : std::optional(holding->second);
}

void Backend::SetHolding(int userId, int cardId, const Holding& holding) {
  if (holding.level > state_->content.cards.At(cardId).TopLevel()) {
    throw std::out_of_range(fmt::format("card {} has no level {}", cardId, holding.level));
  }
  state_->Edit(userId, [&](Account& user) { user.cards[cardId] = holding; });
}

std::vector<int> Backend::LineupOf(int userId) {
  return state_->Read(userId).lineup;
}

}  // namespace kv::server

/*
 * Runs the real backend inside the test process: a request goes in as a route and form fields, and
 * the answer comes back as parsed JSON. Requests pass through Post, while Succeeds and Fails add
 * the ticket and check the status on top of it. The constructor fills the options and content
 * first, then Restart builds the backend, and only then can Ann register. The clock reads `now`,
 * and the database file outlives a Restart.
 */
#include "server/backend/backend_fixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "platform/base/install_folder.h"
#include "support/guest.h"

namespace kv::server {
namespace {

// Recurses through arrays and objects, so a single null or fraction at any depth fails the reply.
// An empty array or object passes.
bool GameCanRead(const Reply& value) {
  if (value.is_structured()) return std::ranges::all_of(value, GameCanRead);
  return !value.is_null() && !value.is_number_float();
}

}  // namespace

BackendFixture::BackendFixture()
    : options{.contentFolder = InstallFolder() / "content",
              .databaseFile = folder / "test.db",
              .clock = [this] { return now; },
              .seed = 1,
              .acceptStandInReceipts = true},
      content(LoadContent(options.contentFolder)) {
  Restart();
  ann = Register("Ann");
}

void BackendFixture::Restart() {
  // The old backend must be gone before the new one opens the same file; make_unique alone would
  // build the new one first.
  backend.reset();
  backend = std::make_unique<Backend>(options);
}

Reply BackendFixture::Post(const std::string& route, const Fields& fields) {
  const std::size_t slash = route.find('/');
  Reply reply =
      Reply::parse(backend->Handle(route.substr(0, slash), route.substr(slash + 1), fields));
  EXPECT_TRUE(GameCanRead(reply)) << route << ": " << reply;
  return reply;
}

Reply BackendFixture::Succeeds(const TestUser& user, const std::string& route, Fields fields) {
  fields.emplace_back("ticket", user.ticket);
  Reply reply = Post(route, fields);
  EXPECT_EQ(reply.at("status"), 0) << route << ": " << reply;
  return reply;
}

void BackendFixture::Fails(int status, const TestUser& user, const std::string& route,
                           Fields fields) {
  // Cut to 200 characters, since some tests send values of 20,000.
  SCOPED_TRACE(route + " " + testing::PrintToString(fields).substr(0, 200));
  const std::string before = Stored();
  fields.emplace_back("ticket", user.ticket);
  const Reply reply = Post(route, fields);
  EXPECT_EQ(reply.at("status"), status) << reply.value("reason", "");
  // The expected status is not enough: a reply with this reason still fails the test.
  EXPECT_NE(reply.value("reason", ""), "the server failed");
  EXPECT_EQ(Stored(), before);
}

TestUser BackendFixture::Register(const std::string& name) {
  const std::string device = "device of " + name;
  const Guest guest =
      RegisteredGuest(Succeeds({}, "Users/register", GuestRegistration(name, device)));
  return {guest.id, device, guest.ticket};
}

Reply BackendFixture::StartUp(TestUser& user) {
  Reply reply = Succeeds({}, "KVQConfig/getData", {{"deviceuid", user.device}, {"idioma", "en"}});
  user.ticket = reply.at("Users").at("ticket");
  return reply;
}

Reply BackendFixture::Play(const TestUser& user, int result, int goals) {
  Succeeds(user, "Matches/initializeMatch", {{"rivalID", "-1"}});
  // Each Play therefore also shortens any running countdown by 40 s.
  now += kMatchSeconds;
  const Fields fields{{"result", Field(result)},
                      {"userScore", Field(goals)},
                      {"rivalScore", "1"},
                      {"rivalID", "-1"}};
  return Succeeds(user, "Matches/storeMatchResult", fields).at("Matches");
}

std::string BackendFixture::Stored() const {
  const SQLite::Database database(options.databaseFile.string());
  SQLite::Statement tables(database, "SELECT name FROM sqlite_schema WHERE type = 'table'");
  std::string dump;
  while (tables.executeStep()) {
    SQLite::Statement rows(database, "SELECT * FROM " + tables.getColumn(0).getString());
    while (rows.executeStep()) {
      // A row reads like "club_replays|1|...", so searching for "club_replays|" tells whether that
      // table has rows. An empty table adds nothing.
      dump += "\n" + tables.getColumn(0).getString();
      for (int i = 0; i < rows.getColumnCount(); ++i) dump += "|" + rows.getColumn(i).getString();
    }
  }
  return dump;
}

std::string Field(const Reply& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

Balances BalancesIn(const Reply& header) {
  return {header.at("coins"), header.at("cash"), header.at("stars"), header.at("experience")};
}

}  // namespace kv::server

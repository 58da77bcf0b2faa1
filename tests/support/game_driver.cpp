/*
 * Runs the game, its backend and its relay in one process, and starts and stops the game as a
 * device would. The constructor ties them together and opens the profile's preferences; Launch
 * quits what runs, builds a new Game from its connections and starts it on the engine. Game state
 * held in statics outlives the Game object, so Quit clears it between launches, while the backend
 * and the relay live on. The wait methods run the engine until a condition holds.
 */
#include "support/game_driver.h"

#include <gtest/gtest.h>

#include "clubs/club_connection_manager.h"
#include "clubs/messages/clan_chat_manager.h"
#include "core/overlays/ui_overlay_kvq.h"
#include "core/services/services.h"
#include "core/social/facebook_facade.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "home/home_manager.h"
#include "platform/data/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

// The preferences of a player who has been through every tutorial.
constexpr std::array kTutorialsDone{"tutorial_started", "lineup_tutorial_done", "box_tutorial"};

// The clock is captured by reference, so it must outlive the options and the backend made from
// them.
server::BackendOptions BackendOn(const Clock& clock, std::uint64_t seed) {
  server::BackendOptions options = EmbeddedBackendOptions();
  options.clock = [&clock] { return clock.UtcSeconds(); };
  options.seed = seed;
  return options;
}

// A real restart is a new process. This clears what start-up does not overwrite by itself.
void ForgetLastRun() {
  Services::userTicket.clear();
  User::id = 0;
  User::name.clear();
  User::idFB.clear();
  FacebookFacade::userFBId.clear();
  Config::isOfflineMode = false;
  HomeManager::doLineupTutorial = false;
  ClubConnectionManager::clanData.reset();
  ClanChatManager::DeleteAllMessages();
  I18NDictionary::Forget();
}

// The last match wins, so the order of FindAll decides which is on top. The handle stays empty
// when none matches.
Handle<UIOverlayKVQ> TopOverlaySaying(std::string_view text) {
  Handle<UIOverlayKVQ> top;
  for (const auto& overlay : FindAll<UIOverlayKVQ>()) {
    if (overlay->message->text.find(text) != std::string::npos) top = overlay;
  }
  return top;
}

}  // namespace

GameDriver::GameDriver(std::uint64_t seed, std::optional<server::BackendOptions> backend)
    : Stage(seed),
      seed_(seed),
      profile_(std::in_place, folder_ / "profile"),
      backend_(backend.value_or(BackendOn(GetClock(), seed))),
      network_(std::make_shared<DirectTransport>(backend_)),
      relay_(
          [this](int userId, std::string_view ticket) {
            return backend_.TicketBelongsTo(ticket, userId) || IsTestTicket(userId, ticket);
          },
          {.met = [this](int userId, int rivalId) { backend_.NoteMeeting(userId, rivalId); },
           .left = [this](int leaverId,
                          int userId) { backend_.NoteRivalLeft(userId, leaverId); }}) {
  Preferences::Open(profile_->PreferencesFile());
}

GameDriver::~GameDriver() {
  // The game goes first, while the preferences it may still use are open.
  Quit();
  Preferences::Close();
  // The set reports a line once, however often it was logged.
  for (const std::string& line : std::set(LogLines().begin(), LogLines().end())) {
    if (line.starts_with("The key [")) ADD_FAILURE() << line;
  }
}

void GameDriver::Quit() {
  // Runs even before the first launch. ForgetLastRun comes after the game's destruction, so that
  // whatever that leaves in the statics is cleared too.
  RestartEngine(seed_);
  if (!game_) return;
  game_.reset();
  ForgetLastRun();
}

Connections GameDriver::Connect() {
  std::unique_ptr<RealtimeLink> link = relay_.NewLink();
  // Taken before the move below hands ownership of the link to the connections; link_ only
  // observes.
  link_ = link.get();
  return {.backendUrl = "http://backend.test", .http = network_, .realtime = std::move(link)};
}

void GameDriver::SwitchProfile(const std::string& name) {
  // Has to come before the profile is replaced, as the running game was built from it.
  Quit();
  profile_.emplace(folder_ / name);
  Preferences::Open(profile_->PreferencesFile());
  hasUser_ = false;
}

void GameDriver::Launch(Connections connections) {
  Quit();
  game_.emplace(*profile_, std::move(connections)).Start(GetEngine());
  Frames();
}

int GameDriver::CreateUser(const std::string& name) {
  hasUser_ = true;
  for (const char* key : kTutorialsDone) Preferences::SetInt(key, 1);
  return RegisterGuest(backend_, name, profile_->DeviceId()).id;
}

GameDriver::OtherUser GameDriver::CreateOtherUser(const std::string& name) {
  return RegisterGuest(backend_, name, fmt::format("the-device-of-other-user-{}", ++otherUsers_));
}

Json GameDriver::CallAs(const std::string& ticket, std::string_view controller,
                        std::string_view action, server::Fields fields) {
  fields.emplace_back("ticket", ticket);
  return Json::Parse(backend_.Handle(controller, action, fields));
}

void GameDriver::ArriveHome() {
  // A second call keeps the user and only restarts the game.
  if (!hasUser_) CreateUser();
  Launch();
  WaitForScene("Home");
}

void GameDriver::WaitForScene(std::string_view name, float maxSeconds) {
  RunUntil(
      fmt::format("the scene {} is loaded", name), [&] { return Scenes::ActiveName() == name; },
      maxSeconds);
}

void GameDriver::WaitForText(std::string_view text, float maxSeconds) {
  RunUntil(
      fmt::format("the screen shows \"{}\"", text), [&] { return Shows(text); }, maxSeconds);
}

void GameDriver::AcceptOverlay(std::string_view text) {
  RunUntil(fmt::format("an overlay says \"{}\"", text),
           [&] { return static_cast<bool>(TopOverlaySaying(text)); });
  Tap(TopOverlaySaying(text)->btnAccept->GetObject());
}

}  // namespace kv

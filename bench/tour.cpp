/*
 * Drives the game through its busiest screens and times the frames they take. FrameTimes hooks
 * itself into the driver, so the frames the driver runs pass through RunFrame, which ticks, draws
 * and presents them and files their durations. Tour supplies the input and sets a phase around the
 * stretch worth measuring, which is how a sample gets its name. Its constructor first prepares
 * cards, club and chat, partly in the backend directly, and the visits rely on that and on
 * starting from home.
 */
#include "tour.h"

#include "clubs/club_connection_manager.h"
#include "clubs/screen/chat_manager.h"
#include "core/cards/collection_manager.h"
#include "figures.h"
#include "match/replay/game_recorder.h"
#include "platform/scene/scene_events.h"
#include "platform/scene/scenes.h"
#include "platform/temporary_folder.h"
#include "support/club_steps.h"
#include "support/match_driver.h"

namespace kv::bench {
namespace {

constexpr int kChatMessages = 60;  // More than the server sends, which is fifty.
constexpr float kOnePoll = 5.2f;
// Scrolls down and up again on the busy screens: enough frames that a p99 is not merely the
// slowest one or two.
constexpr int kScrolls = 12;

// Twelve rounds of two drags with half a second after each, so the frames in which the list
// settles count as well.
void ScrollBackAndForth(GameDriver& game, Vec2 from, Vec2 to) {
  for (int i = 0; i < kScrolls; ++i) {
    game.Drag(from, to, 12);
    game.Run(0.5f);
    game.Drag(to, from, 12);
    game.Run(0.5f);
  }
}

// So that the match meets every skill of the catalogue, not only those of beginners.
void DealRandomCards(CardMap& lineup, const CardList& catalogue, int count) {
  // Cards are keyed by id, so drawing one twice leaves the size as it was and the loop draws
  // again. The catalogue therefore needs at least `count` different cards, or this never ends.
  lineup.Clear();
  while (lineup.Size() < count) {
    const CardRef card = Random::Pick(catalogue);
    lineup.Set(card->id, card);
  }
}

}  // namespace

BenchGame::BenchGame() : GameDriver(1, OnFile()) {}

server::BackendOptions BenchGame::OnFile() {
  // Static, so the folder outlives the driver and the backend that keeps its database open there.
  // Every BenchGame of a process shares this one file.
  static const TemporaryFolder folder;
  server::BackendOptions options = EmbeddedBackendOptions();
  options.databaseFile = folder / "backend.db";
  // Only called once the driver, and so its clock, exists.
  options.clock = [this] { return GetClock().UtcSeconds(); };
  options.seed = 1;
  return options;
}

FrameTimes::FrameTimes(GameDriver& game, Present present)
    : game_(game), present_(std::move(present)) {
  SceneEvents::Loaded.Subscribe(this, &FrameTimes::OnLoaded);
  game_.RunFramesWith([this](Engine& engine) { RunFrame(engine); });
}

FrameTimes::~FrameTimes() {
  // The frame callback holds `this`, so it has to go before the object does; the driver must still
  // be alive here.
  game_.RunFramesWith({});
  SceneEvents::Loaded.Unsubscribe(this, &FrameTimes::OnLoaded);
}

const std::vector<double>& FrameTimes::Of(const std::string& phase) const {
  static const std::vector<double> none;
  const auto found = phases_.find(phase);
  return found == phases_.end() ? none : found->second;
}

void FrameTimes::RunFrame(Engine& engine) {
  // The driver's record of what the game sent is no memory of the game's.
  game_.Network().ForgetRequests();
  // The clock starts after the request record is cleared, which keeps that work out of the
  // figures.
  const auto start = Clock::now();
  const double processorBefore = ProcessorSeconds();
  const double backendBefore = game_.Network().SecondsStarting();
  // Cleared before the tick, because OnLoaded sets it during the frame if a scene loads.
  loaded_ = false;
  engine.Tick();
  engine.Draw(list_);
  if (present_) present_(list_);
  // The backend's share is taken off both figures: a frame of 20 ms with 6 ms spent there counts
  // as 14 ms.
  const double backend = game_.Network().SecondsStarting() - backendBefore;
  const double seconds = SecondsSince(start) - backend;
  const double processor = ProcessorSeconds() - processorBefore - backend;
  // Returns only after drawing and presenting, so a run that keeps no times still does the full
  // work of a frame.
  if (!keepsTimes_) return;
  all_.push_back(seconds);
  if (!phase_.empty()) {
    phases_[phase_].push_back(seconds);
    processor_[phase_].push_back(processor);
  }
  if (loaded_) sceneChanges_.push_back(seconds);
  constexpr double kSlow = 0.05;
  if (seconds > kSlow)
    slow_.emplace_back(seconds, Scenes::ActiveName() + (loaded_ ? ", loaded" : ""));
}

const std::vector<double>& FrameTimes::ProcessorOf(const std::string& phase) const {
  static const std::vector<double> none;
  const auto found = processor_.find(phase);
  return found == processor_.end() ? none : found->second;
}

std::vector<std::pair<double, std::string>> FrameTimes::Longest(std::size_t count) const {
  std::vector<std::pair<double, std::string>> longest = slow_;
  // Pairs compare by seconds first. Only frames over 50 ms were kept, so with two of those a
  // request for six returns two.
  std::ranges::sort(longest, std::greater{});
  longest.resize(std::min(count, longest.size()));
  return longest;
}

Tour::Tour(GameDriver& game)
    : game_(game), user_(game.CreateUser()), mate_(game.CreateOtherUser("Mia")) {
  server::Backend& backend = game_.GetBackend();
  backend.SetBalances(mate_.id, {.cash = 1000, .stars = 60});
  game_.CallAs(mate_.ticket, "Club", "createClub",
               {{"name", "Vale Rovers"},
                {"desc", "Friendly bunch, fierce on the pitch. Donate what you can and say hello!"},
                {"is_open", "1"},
                {"stars", "0"}});
  // The catalogue read below comes from the CollectionManager, which has to exist by then.
  game_.ArriveHome();
  const CollectionManager& store = *CollectionManager::instance;
  for (const auto& cards : {store.GetAllPlayers(), store.GetAllMagicCards()}) {
    for (const CardRef& card : cards)
      backend.SetHolding(user_, card->id, {.level = 1, .copies = 2});
  }
  // The holdings went straight into the backend, so the game arrives home anew to pick them up.
  game_.ArriveHome();
  JoinClub();
}

void Tour::JoinClub() {
  OpenClub(game_);
  game_.Tap("SearchTab");
  game_.Tap("Join");
  game_.RunUntil("the user is in the club",
                 [] { return ClubConnectionManager::clanData != nullptr; });
  for (int i = 1; i <= kChatMessages; ++i) {
    game_.CallAs(
        mate_.ticket, "Club", "sendTextMessage",
        {{"msg", fmt::format("Message {} of the longest chat: who is up for a match?", i)}});
  }
  game_.PressKey(Key::Back);
  game_.Widget("ClubButton");
}

int Tour::ChatRows() {
  // Zero while there is no chat manager, which lets VisitChat ask repeatedly before the screen is
  // up.
  return ChatManager::instance ? static_cast<int>(ChatManager::instance->elementList.size()) : 0;
}

void Tour::VisitCollection(FrameTimes& times) {
  game_.Tap("LineupButton");
  game_.Run(0.5f);
  times.SetPhase("collection");
  ScrollBackAndForth(game_, {930, 150}, {930, 600});
  times.SetPhase("");
  game_.Tap("HomeButton");
  game_.Run(0.5f);
}

void Tour::VisitChat(FrameTimes& times) {
  OpenClub(game_);
  game_.Widget("ChatView");
  game_.RunUntil(
      "the chat is full", [this] { return ChatRows() >= 50; }, 2 * kOnePoll);
  // Set once the fifty rows are there, so the frames that fill the chat stay out of the phase.
  times.SetPhase("chat");
  ScrollBackAndForth(game_, {1000, 520}, {1000, 120});
  game_.Run(kOnePoll);
  // Read before leaving the screen, since the count comes from the live chat manager.
  chatRows_ = ChatRows();
  times.SetPhase("");
  game_.PressKey(Key::Back);
  game_.Widget("ClubButton");
}

void Tour::PlayMatch(FrameTimes& times, std::uint64_t seed) {
  CollectionManager& store = *CollectionManager::instance;
  MatchDriver match(game_, seed);
  DealRandomCards(store.lineupCards, store.GetAllPlayers(), 8);
  DealRandomCards(store.lineupMagicCards, store.GetAllMagicCards(), 4);
  match.Search();
  match.WaitForMulligan();
  // The rival's cards are replaced only once the match has reached the mulligan, and the recorder
  // is then told to store the lineup, so that it sees the dealt cards.
  DealRandomCards(store.rivalLineupCards, store.GetAllPlayers(), 8);
  DealRandomCards(store.rivalLineupMagicCards, store.GetAllMagicCards(), 4);
  GameRecorder::instance->StoreRivalLineup();
  times.SetPhase("match");
  match.PlayToTheEnd([] {}, Style::Sensible);
  game_.Run(3);
  times.SetPhase("");
  game_.Tap("GoHome/Button");
  game_.WaitForScene("Home");
}

void Tour::PlayPlainMatch(std::uint64_t seed) {
  server::Backend& backend = game_.GetBackend();
  server::Balances balances = backend.BalancesOf(user_);
  // Only the stars are reset, and before each match, so winnings from the last one don't carry
  // over; the other balances are written back as read.
  balances.stars = 0;
  backend.SetBalances(user_, balances);
  MatchDriver match(game_, seed);
  match.Search();
  match.PlayToTheEnd([] {}, Style::Sensible);
  game_.Run(3);
  game_.Tap("GoHome/Button");
  game_.WaitForScene("Home");
  // RunFrame does this for each frame, but this match may be played with no FrameTimes attached,
  // and the record would grow.
  game_.Network().ForgetRequests();
}

}  // namespace kv::bench

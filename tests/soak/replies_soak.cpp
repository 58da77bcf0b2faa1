// One reply of the backend broken on a tour of the game: cut short, emptied, mistyped, or lost to
// the transport. scripts/soak runs it once to count the replies, then once for each of them and
// each breakage.
#include <gtest/gtest.h>

#include "core/start_up/loading_manager.h"
#include "platform/scene/scenes.h"
#include "soak/broken_replies.h"
#include "soak/fumbler.h"
#include "soak/soak_settings.h"
#include "support/in_step.h"
#include "support/match_driver.h"

namespace kv {
namespace {

constexpr server::Balances kWellOff{.coins = 20'000, .cash = 2'000};

// Into the home screen, through a whole match and back, then touches at random.
void Tour(GameDriver& game, Fumbler& fumbler, int touches) {
  game.Launch();
  fumbler.GoHome();
  MatchDriver match(game);
  match.Search();
  match.PlayToTheEnd();
  fumbler.GoHome();
  for (int touch = 0; touch < touches; ++touch) fumbler.Act();
}

// Whether the player waits on the loading screen because the start-up has nothing to go on: no
// request is ever sent again, so a lost reply to the address, or a start-up reply that cannot be
// handed out, leaves the screen polling until the game is started again. Anywhere else, or for
// another reply, being stuck is a fault.
bool WaitsForTheStartUpReply(const std::string& action, Breakage how) {
  const bool leftWithoutData = action == "KVQConfig/getData" ||
                               (action == "KVQConfig/getURL" && how == Breakage::TransportError);
  const Handle<LoadingManager> loading = Find<LoadingManager>();
  return leftWithoutData && Scenes::ActiveName() == "Loading" && loading &&
         !loading->isServicesReady;
}

TEST(Replies, EachBrokenInTurnLeaveTheGameWhole) {
  const int seed = SoakSetting("KICKVALE_SOAK_SEED", 1);
  const int broken = SoakSetting("KICKVALE_SOAK_REPLY", -1);
  const auto how = static_cast<Breakage>(SoakSetting("KICKVALE_SOAK_BREAKAGE", 0));
  const int touches = SoakSetting("KICKVALE_SOAK_TOUCHES", 150);
  GameDriver game(seed);
  // Handling a reply that makes no sense stops there, and says so in the log. Mistyped data that
  // was kept may fail again when it is used, which stops that use in the same way.
  game.AllowFailure(how == Breakage::Mistyped ? "Failure in" : "Failure in a backend reply");
  const int user = game.CreateUser();
  game.GetBackend().SetBalances(user, kWellOff);
  std::size_t replies = 0;
  game.Network().FilterReplies([&](std::size_t index, std::string& text, std::string& error) {
    replies = index + 1;
    if (static_cast<int>(index) == broken) Break(how, text, error);
  });
  Fumbler fumbler(game, seed);
  try {
    Tour(game, fumbler, touches);
  } catch (const std::exception& stop) {
    // A scripted step may have nothing to do after a broken reply.
    if (broken < 0) throw;
    std::printf("The tour stopped: %s\n", stop.what());
  }
  game.Network().FilterReplies({});
  if (broken < 0) {
    std::printf("Soak figures: replies=%zu\n", replies);
  } else if (static_cast<std::size_t>(broken) < replies) {
    const std::string action = game.Network().Requests().at(broken).action;
    std::printf("Broke reply %d, to %s\n", broken, action.c_str());
    // Without a restart, the player can go on, unless the start-up never got its data.
    try {
      fumbler.GoHome();
    } catch (const std::exception& stuck) {
      if (WaitsForTheStartUpReply(action, how)) {
        std::printf("Waits on the loading screen after reply %d to %s\n", broken, action.c_str());
      } else {
        std::printf("Soak finding: stuck after reply %d to %s: %s\n", broken, action.c_str(),
                    stuck.what());
        ADD_FAILURE() << "Stuck after reply " << broken << " to " << action << ": " << stuck.what();
      }
    }
  }
  game.Launch();
  fumbler.GoHome();
  ExpectInStepWithTheServer(game, user);
}

}  // namespace
}  // namespace kv

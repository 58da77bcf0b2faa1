/*
 * Plays through signing out, registering, linking and recovering an account, and through changing
 * the language. The game runs against the backend of the driver, and a test can replace the next
 * answer of a single service to make it fail. Sign-in through the social network uses a network
 * that already holds a token, and the helper for Alex links the same token to an existing user. A
 * test thereby decides beforehand whether the social account is free or taken.
 */
#include <gmock/gmock.h>

#include "core/events/loading_event_manager.h"
#include "core/overlays/ui_overlay_kvq.h"
#include "core/sections/section_manager.h"
#include "core/services/services.h"
#include "core/social/facebook_facade.h"
#include "core/start_up/register_manager.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "platform/outside/social_network.h"
#include "platform/ui/button.h"
#include "protocol/social_identity.h"
#include "support/event_recorder.h"
#include "support/game_driver.h"

namespace kv {
namespace {

// Both the network below and the linked user derive their social id from this token, so the two
// ids agree.
constexpr char kToken[] = "the-secret-of-alex";

// Answers within the call itself, without waiting for a frame. It counts as initialised and signed
// in from the beginning.
class SignedInNetwork : public SocialNetwork {
public:
  bool IsInitialised() const override { return true; }
  std::optional<SocialToken> CurrentToken() const override {
    return SocialToken{protocol::SocialIdOf(kToken), kToken, {"email"}};
  }
  void Query(std::string_view query, const GraphCompletion& done) override {
    // A query about the picture gets an empty result, any other the first name, which becomes the
    // name of the new user.
    const bool isPicture = query.find("picture") != std::string_view::npos;
    done({isPicture ? "" : R"({"first_name": "Alex"})", ""});
  }
};

// The network is swapped in after the Register scene has come up, so the sign-in there is the
// first to use it.
void SignOut(GameDriver& game) {
  game.ArriveHome();
  Services::instance->Logout();
  game.WaitForScene("Register");
  SocialNetwork::Use(std::make_shared<SignedInNetwork>());
}

// Has to run before the social sign-in of a test, so that the backend finds the id already linked.
// Returns the id that a recovery should lead back to.
int CreateAlex(GameDriver& game) {
  const auto alex = game.CreateOtherUser("Alex");
  EXPECT_TRUE(Succeeded(game.CallAs(alex.ticket, "Users", "vincularFB",
                                    {{"fbID", protocol::SocialIdOf(kToken)},
                                     {"fbName", "Alex"},
                                     {"fbEmail", ""},
                                     {"accessToken", kToken}})));
  return alex.id;
}

TEST(Account, AfterSigningOutAGuestPicksANameOfLimitedLength) {
  GameDriver game;
  SignOut(game);
  const int formerId = User::id;
  game.Run(1);
  game.Screenshot("register");
  game.Tap("SignIn/Guest");
  // Confirming an empty name sends no request at all.
  game.Tap("GuestName/Confirm");
  EXPECT_EQ(game.Network().Count("Users/register"), 0);

  game.Tap("GuestName/Name");
  game.Type("Maximiliana Wintergreen");
  EXPECT_TRUE(Find<RegisterManager>()->okButton->interactable);
  game.Frames(2);
  game.Screenshot("register_name");
  game.Tap("GuestName/Confirm");
  game.WaitForScene("Home");
  // The name typed has 23 characters, of which the first 20 are kept.
  EXPECT_EQ(User::name, "Maximiliana Wintergr");
  EXPECT_NE(User::id, formerId);
}

TEST(Account, AGuestTurnedAwayByMaintenanceIsToldOnce) {
  GameDriver game;
  SignOut(game);
  game.GetBackend().SetMaintenance(true);
  game.Tap("SignIn/Guest");
  game.Type("Robin");
  game.Tap("GuestName/Confirm");
  game.Frames(3);
  // Asks a second time past the screen, while the first message is still open. There must still be
  // one overlay, and accepting it ends the game.
  Services::instance->registerNewUser("Robin", "en");
  game.Frames(3);
  EXPECT_EQ(FindAll<UIOverlayKVQ>().size(), 1U);
  game.AcceptOverlay("We are working to improve the game");
  EXPECT_TRUE(Engine::WantsToQuit());
}

// Nobody holds the social id here, so signing in registers a new user without any offer of
// recovery.
TEST(Account, ASocialSignInCreatesALinkedUser) {
  GameDriver game;
  SignOut(game);
  game.Tap("SignIn/Social");
  game.WaitForScene("Home");
  EXPECT_EQ(User::name, "Alex");
  EXPECT_EQ(User::idFB, protocol::SocialIdOf(kToken));
}

TEST(Account, ASocialAccountInUseCanBeRecovered) {
  GameDriver game;
  const int alex = CreateAlex(game);
  SignOut(game);
  game.Tap("SignIn/Social");
  game.Widget("Recovery");
  game.Screenshot("register_recovery");

  // The refusal applies to one request. The game goes on after it, and the same button then
  // reaches the real service of the backend.
  game.Network().AnswerNext("Users/recuperarFB", R"({"status": 1})");
  game.Tap("Recovery/Recover");
  game.AcceptOverlay("didn't work");
  EXPECT_FALSE(Engine::WantsToQuit());

  game.Tap("Recovery/Recover");
  game.WaitForText("Your account has been recovered");
  game.Run(1);
  game.Screenshot("account_recovered");
  game.AcceptOverlay("Your account has been recovered");
  EXPECT_TRUE(Engine::WantsToQuit());
  // The recovery takes effect with the next start, which signs in as Alex and not as the user
  // created on this device.
  game.ArriveHome();
  EXPECT_EQ(User::id, alex);
}

TEST(Account, FailedLinksAndNamesAreNoSuccesses) {
  GameDriver game;
  game.ArriveHome();
  const EventRecorder finished(LoadingEventManager::RegisterDidFinish);
  FacebookFacade::userFBId = "12345";
  // Covers a negative status, a status that is no number and a reply that isn't JSON. None of them
  // may raise the event for a finished registration.
  for (const char* reply : {R"({"status": -100})", R"({"status": "x"})", "<html>"}) {
    game.Network().AnswerNext("Users/vincularFB", reply);
    game.Network().AnswerNext("Users/setName", reply);
    Services::instance->VincularFB("12345", "Alex", "");
    Services::instance->SetUserName("Alex");
    game.Frames(2);
  }
  // Status 1 means here that the account is linked elsewhere, so the player gets a message and the
  // user's social id stays empty.
  game.Network().AnswerNext("Users/vincularFB", R"({"status": 1})");
  Services::instance->VincularFB("12345", "Alex", "");
  game.AcceptOverlay("already linked");
  EXPECT_EQ(finished.Count(), 0);
  EXPECT_EQ(User::idFB, "");
}

TEST(Account, AFailedLogOutKeepsTheUserSignedIn) {
  GameDriver game;
  game.ArriveHome();
  const std::string ticket = Services::userTicket;
  // After a failed request the scene and the ticket must be untouched, so that the player can go
  // on or try again.
  for (const char* reply : {R"({"status": -100})", "<html>"}) {
    game.Network().AnswerNext("Users/logout", reply);
    Services::instance->Logout();
    game.AcceptOverlay("Service unavailable");
    game.Frames(3);
    EXPECT_EQ(Scenes::ActiveName(), "Home");
    EXPECT_EQ(Services::userTicket, ticket);
  }
  // No answer is prepared this time, so the backend itself handles the request and the sign-out
  // goes through.
  Services::instance->Logout();
  game.WaitForScene("Register");
}

TEST(Account, TheLanguageChangesOnlyWithItsTexts) {
  GameDriver game;
  game.ArriveHome();
  // The handle turns false once its object is destroyed, which shows further down that the old
  // home screen has gone.
  const Handle<SectionManager> firstHome = Find<SectionManager>();
  Services::instance->ChangeLanguage("en");
  // English is already the language in use, so choosing it costs no request.
  EXPECT_EQ(game.Network().Count("Users/selectLanguage"), 0);

  game.Network().AnswerNext("Users/selectLanguage", R"({"status": 1})");
  Services::instance->ChangeLanguage("es");
  game.Frames(3);
  // A refused request leaves the old language set, so the setting never runs ahead of the texts on
  // the screen.
  EXPECT_EQ(Config::language, "en");

  Services::instance->ChangeLanguage("es");
  game.RunUntil("the home screen is rebuilt", [&] { return !firstHome; });
  EXPECT_EQ(Config::language, "es");
}

}  // namespace
}  // namespace kv

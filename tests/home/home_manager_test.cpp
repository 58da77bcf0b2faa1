/*
 * Drives the home screen through a simulated game and checks its figures, its badges, the ways
 * into a match and the messages that greet a user. State is prepared in the backend or in static
 * members, then the scene is entered or resumed so that the screen picks it up. Preparation that
 * the arrival itself must see therefore comes before ArriveWith, while changes to the running
 * screen come after it.
 */
#include "home/home_manager.h"

#include "core/cards/collection_manager.h"
#include "core/events/home_event_manager.h"
#include "core/services/services.h"
#include "core/user/config.h"
#include "economy/boxes/boxes_manager.h"
#include "home/header/badge_manager.h"
#include "home/home_fixture.h"
#include "home/sounds/music_manager.h"
#include "integrations/ads/video_ads_kvq.h"
#include "platform/audio/sound_source.h"
#include "platform/ui/image.h"

namespace kv {
namespace {

using HomeScreen = HomeTest;

TEST_F(HomeScreen, ShowsTheUserAndTheStadiumInAnyWindow) {
  ArriveWith({.coins = 380, .cash = 12450, .stars = 131, .experience = 85});
  EXPECT_EQ(TextOf("User/Name"), "ROBIN");
  EXPECT_EQ(TextOf("Bar/Coins"), "380");
  EXPECT_EQ(TextOf("Bar/Cash"), "12450");
  // 60 of the 85 points went into the levels before, 20 and then 40, which leaves 25 of the 70 for
  // this one.
  EXPECT_EQ(TextOf("Experience/Points"), "25/70");
  EXPECT_EQ(TextOf("Tray/Stars"), "131/240");
  EXPECT_TRUE(IsShown("Stadium_8(Clone)"));
  Look("home", 1);
  game.ResizeWindow({1024, 768});
  Look("home_tall");
  game.ResizeWindow({2400, 1080});
  Look("home_wide");
}

// The three cases share one visit and go downwards, so each Resume must also take away or bring
// back the marks that the case before it left.
TEST_F(HomeScreen, StarsCountTowardsTheNextDivisionThenTheNextRankThenNothing) {
  const struct {
    int stars;
    // The number after the slash is the next goal: a rank at 2100, a division at 90, and none at
    // all for 2500 stars.
    const char* text;
    bool division;
    bool rank;
  } cases[] = {
      {2500, "2500", false, false}, {1900, "1900/2100", false, true}, {20, "20/90", true, false}};
  ArriveWith({});
  for (const auto& expected : cases) {
    game.GetBackend().SetBalances(user, {.stars = expected.stars});
    Resume();
    EXPECT_EQ(TextOf("Tray/Stars"), expected.text);
    EXPECT_EQ(IsShown("NextDivision"), expected.division) << expected.stars;
    EXPECT_EQ(IsShown("NextRank"), expected.rank) << expected.stars;
  }
}

TEST_F(HomeScreen, ABeginnerWithFullSlotsIsWarnedOnce) {
  ArriveWith({});
  // Marks each slot as taken in the game's own list, without telling the backend.
  for (const BoxRef& box : BoxesManager::instance->boxDataList) box->status = BoxStatus::Idle;
  game.Tap("PlayButton");
  Look("slots_full");
  game.Tap("SlotsFull/Frame/Body/Back");
  // The warning has been given once, so the same tap now goes straight to a match although the
  // slots are still full.
  game.Tap("PlayButton");
  game.WaitForScene("Game");
}

// A lost relay must not keep the user from playing: the match starts offline, one error report
// reaches the backend and one attempt to reconnect is counted.
TEST_F(HomeScreen, WithoutTheRelayPlayMeetsTheComputerAndReportsTheTrouble) {
  ArriveWith({.stars = 300});
  game.Relay().Cut(game.Link());
  // Lets the game notice the cut before Play is pressed.
  game.Frames();
  Find<HomeManager>()->PlayButton();
  EXPECT_TRUE(Config::isOfflineMode);
  game.WaitForScene("Game");
  EXPECT_EQ(game.Network().Count("Utils/reportError"), 1);
  EXPECT_EQ(Config::timesReconnectAttempted, 1);
  game.Run(0.6f);
  EXPECT_LE(Find<MusicManager>()->mySource->Volume(), 0.5f);
}

TEST_F(HomeScreen, AFriendlyMatchNeedsTheRelay) {
  ArriveWith({});
  game.Relay().Cut(game.Link());
  game.Frames();
  // The owner's id is kept even though the relay is gone, but the user gets a message in place of
  // a match.
  Find<HomeManager>()->JoinPrivateGame(42);
  EXPECT_EQ(HomeManager::privateMatchOwnerId, 42);
  game.AcceptOverlay("isn't ready yet");
}

TEST_F(HomeScreen, AnInterstitialFollowsAMatchUnlessAVideoDid) {
  game.GetBackend().OverrideAd("after_match_vids", "active", 1);
  ArriveWith({});
  // Each call is one return to the home screen. It tells whether an ad came up within 0.3 seconds.
  const auto showsAdOnReturn = [&] {
    Scenes::Load("Home");
    game.Run(0.3f);
    return IsShown("VideoAd");
  };
  // No match has been played yet, so even an active ad has to wait.
  EXPECT_FALSE(showsAdOnReturn());
  VideoAdsKVQ::didPlayAGame = true;
  VideoAdsKVQ::didWatchVideoLastGame = true;
  EXPECT_FALSE(showsAdOnReturn());
  // didPlayAGame is not set again here, so the return that showed no ad must have left it standing
  // for this one.
  VideoAdsKVQ::didWatchVideoLastGame = false;
  EXPECT_TRUE(showsAdOnReturn());
}

TEST_F(HomeScreen, TheMascotSitsOutItsFirstRun) {
  ArriveWith({.stars = 450});
  EXPECT_FALSE(IsShown("Mascot"));
  // Half a second after arriving there is no mascot yet; it has to be there some 12 seconds into
  // the visit.
  Look("home_mascot", 11.6f);
  EXPECT_TRUE(IsShown("Mascot"));
}

TEST_F(HomeScreen, TheServerMessageShowsOnceALogin) {
  // Has to be in place before the login, as it changes just the next reply. The inner With keeps
  // the rest of the user's data and adds the message to it.
  game.Network().RewriteNext("KVQConfig/getData", [](const Json& reply) {
    const Json message = Json::Object({{"title", "Notice"}, {"message", "Cup week!"}});
    return reply.With({"usuario", reply["usuario"].With({"server_message", message})});
  });
  game.ArriveHome();
  game.AcceptOverlay("Cup week!");
  // Loading the scene again is not a login, so the message must stay away.
  Scenes::Load("Home");
  game.Run(0.5f);
  EXPECT_FALSE(game.Shows("Cup week!"));
}

TEST_F(HomeScreen, TheSpinnerCoversOnlyASlowRequest) {
  ArriveWith({});
  // Keeps the reply back so that the request counts as slow. The spinner must be absent right
  // after the tap and present 0.6 seconds later.
  game.Network().Hold("Ranking/getRanking");
  game.Tap("SeasonButton");
  EXPECT_FALSE(IsShown("Shown/Spinner"));
  game.Run(0.6f);
  EXPECT_TRUE(IsShown("Shown/Spinner"));
  game.Network().Release("Ranking/getRanking");
  game.Frames(3);
  EXPECT_FALSE(IsShown("Shown/Spinner"));
}

TEST_F(HomeScreen, TheLineupButtonIsGreenUntilItsUpgradesHaveBeenSeen) {
  // A second copy of card 1 makes one upgrade possible. It must be held before arriving, so that
  // the login brings it.
  game.GetBackend().SetHolding(user, 1, {.copies = 2});
  ArriveWith({});
  const auto badges = Find<BadgeManager>();
  EXPECT_EQ(TextOf("LineupButton/Upgrades"), "1");
  EXPECT_EQ(badges->lineupButton->sprite, badges->green_button);

  // Visiting the lineup counts as having seen the upgrades, which turns the button blue on return.
  game.Tap("LineupButton");
  game.Tap("Bar/HomeButton");
  EXPECT_EQ(badges->lineupButton->sprite, badges->blue_button);

  // A new card takes the place of the upgrade count on the badge. The flag is set by hand, so the
  // badge has to be told to look again.
  CollectionManager::instance->GetPlayerById(2)->isNew = true;
  badges->SetLineUpBadgeState();
  EXPECT_TRUE(IsShown("LineupButton/NewCards"));
  EXPECT_FALSE(IsShown("LineupButton/Upgrades"));
  EXPECT_EQ(badges->lineupButton->sprite, badges->green_button);
}

TEST_F(HomeScreen, TheShopButtonFlagsAnOfferOrElseUnseenCards) {
  ArriveWith({});
  const auto badges = Find<BadgeManager>();
  EXPECT_TRUE(IsShown("OfferFlag"));
  // Unseen cards are there too, as the next step shows, but the offer hides their flag.
  EXPECT_FALSE(IsShown("NewFlag"));

  Services::noRealMoney = true;  // Withdraws the offer.
  // The switch alone changes nothing on the screen; this event makes the badges look again.
  HomeEventManager::ShopLoadedEvent();
  EXPECT_FALSE(IsShown("OfferFlag"));
  EXPECT_TRUE(IsShown("NewFlag"));
  EXPECT_EQ(badges->shopButton->sprite, badges->green_button);

  game.Tap("ShopButton");
  game.Tap("Bar/HomeButton");
  EXPECT_FALSE(IsShown("NewFlag"));
  EXPECT_EQ(badges->shopButton->sprite, badges->blue_button);
}

TEST_F(HomeScreen, APromotionIsCelebratedOnce) {
  // Set before arriving because the home screen reads it on entry, and cleared by the celebration
  // so that the next entry has none.
  User::shouldDivUp = true;
  ArriveWith({.stars = 1800});
  EXPECT_TRUE(game.Shows("division 1"));
  EXPECT_FALSE(User::shouldDivUp);
  Look("home_promoted");
  game.Run(3.5f);
  EXPECT_FALSE(IsShown("Promotion"));
  // The stadium keeps its twinkles after the promotion itself has gone.
  EXPECT_TRUE(IsShown("Stadium/Twinkles"));
}

}  // namespace
}  // namespace kv

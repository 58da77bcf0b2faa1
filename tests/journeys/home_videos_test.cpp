/*
 * Checks the rewarded videos on the home screen: watching one or several in a chain, skipping,
 * claiming, the daily cap, and having no video to show. Arrive notes the balances that the later
 * sums are measured from, so it comes first, after any change to the backend's offers. The tests
 * compare three amounts that can differ for a while: the total in the pop-up, the balance at the
 * backend and the balance that the client holds.
 */
#include <gmock/gmock.h>

#include "core/services/services.h"
#include "core/user/user.h"
#include "integrations/ads/home_ads_controller.h"
#include "integrations/ads/rewarded_video_pop_up_controller.h"
#include "platform/ui/label.h"
#include "stand_ins/ads/local_ads.h"
#include "stand_ins/report_sinks.h"
#include "stand_ins/stand_ins.h"
#include "support/game_driver.h"
#include "support/stand_in_steps.h"

namespace kv {
namespace {

using testing::ElementsAre;

constexpr int kCoinsPerVideo = 5;
constexpr char kCoinsClaim[] = "ADS/CoinsVideoWatched";

class HomeVideos : public testing::Test {
protected:
  void Arrive() {
    game.ArriveHome();
    before = game.GetBackend().BalancesOf(User::id);
  }
  // What the backend has booked since Arrive, whether or not the client has heard of it.
  int CoinsCredited() { return game.GetBackend().BalancesOf(User::id).coins - before.coins; }
  // What the client has added since Arrive. It lags behind the backend while a claim's answer is
  // on its way.
  int CoinsShown() const { return User::coins - before.coins; }
  static std::string Total() { return RewardedVideoPopUpController::instance->amountText->text; }
  static bool IsPopUpOpen() { return static_cast<bool>(FindObject("RewardedVideo/PopUp")); }

  // Starts a chain for coins and watches its first video to the end, which leaves the pop-up open
  // with its total.
  void WatchFirst() {
    game.Tap("FreeCoins");
    FinishVideo(game);
  }
  void Claim() {
    game.Tap("Buttons/Claim");
    game.Frames(3);
  }

  GameDriver game;
  server::Balances before;
};

TEST_F(HomeVideos, AChainIsClaimedOneByOneAndShownAtItsEnd) {
  Arrive();
  game.Screenshot("home_ads");
  game.Tap("FreeCoins");
  game.Run(2.6f);
  game.Screenshot("video_ad");
  FinishVideo(game);
  // The total is read before each further video: 5 after the first and 10 after the second, so the
  // third brings it to 15.
  for (const char* total : {"5", "10"}) {
    EXPECT_EQ(Total(), total);
    game.Tap("WatchNext");
    FinishVideo(game);
  }
  game.Run(1);
  game.Screenshot("rewarded_video");
  EXPECT_EQ(Total(), "15");
  // The pop-up already promises 15, but the client's balance must not move before the claim.
  EXPECT_EQ(CoinsShown(), 0);

  Claim();
  EXPECT_FALSE(IsPopUpOpen());
  // Three videos make three requests of 5 coins, not one request of 15.
  EXPECT_EQ(game.Network().Count(kCoinsClaim), 3);
  EXPECT_EQ(CoinsCredited(), 15);
  EXPECT_EQ(CoinsShown(), 15);
  // Back to zero, or the next chain would start with this one's coins.
  EXPECT_EQ(HomeAdsController::sumReward, 0);
  EXPECT_THAT(StandIns::attribution->events.Entries(),
              testing::Contains("video_reward reward_type=FREE_COINS").Times(3));
}

TEST_F(HomeVideos, SkippedVideosEarnNoFurtherClaims) {
  Arrive();
  game.Tap("FreeCoins");
  SkipVideo(game);
  // With nothing earned there is nothing to claim, so skipping the first video opens no pop-up.
  EXPECT_FALSE(IsPopUpOpen());

  WatchFirst();
  // A skip inside a chain keeps the pop-up and what was earned so far, which is why the next video
  // can be asked for again.
  for (int skips = 0; skips < 2; ++skips) {
    game.Tap("WatchNext");
    SkipVideo(game);
  }
  Claim();
  EXPECT_FALSE(IsPopUpOpen());
  EXPECT_EQ(game.Network().Count(kCoinsClaim), 1);
  EXPECT_EQ(CoinsShown(), kCoinsPerVideo);
}

TEST_F(HomeVideos, AClaimAnsweredAfterThePopUpClosedStillReachesTheHeader) {
  Arrive();
  WatchFirst();
  // Holds back the answers, so that the pop-up has to close without them.
  game.Network().Hold(kCoinsClaim);
  game.Tap("WatchNext");
  SkipVideo(game);
  Claim();
  EXPECT_FALSE(IsPopUpOpen());

  game.Network().Release(kCoinsClaim);
  game.Frames(2);
  // The coins are added when the answer comes, though the pop-up that asked for them is gone.
  EXPECT_EQ(CoinsShown(), kCoinsPerVideo);
}

TEST_F(HomeVideos, AtTheDailyCapEveryVideoShownIsPaidAndTheOfferEnds) {
  // Overridden before Arrive, so that home starts with the new cap.
  game.GetBackend().OverrideAd("coins_vids", "daily_cap", 1);
  Arrive();
  WatchFirst();
  game.Tap("WatchNext");
  FinishVideo(game);
  // The cap of 1 still lets a second video follow the first; only after that does the pop-up stop
  // offering more.
  EXPECT_FALSE(FindObject("WatchNext"));
  const std::string total = Total();
  Claim();
  // Compares the two as text, so that whatever the pop-up promised has to be what the backend
  // paid.
  EXPECT_EQ(std::to_string(CoinsCredited()), total);
  EXPECT_FALSE(FindObject("FreeCoins"));
}

TEST_F(HomeVideos, TheBackendCanOfferCashInstead) {
  game.GetBackend().OverrideAd("coins_vids", "active", 0);
  game.GetBackend().OverrideAd("cash_vids", "active", 1);
  Arrive();
  EXPECT_FALSE(FindObject("FreeCoins"));
  game.Tap("FreeCash");
  FinishVideo(game);
  Claim();
  EXPECT_EQ(User::cash, before.cash + 50);
  // Just one placement was shown, and it was the one for cash.
  EXPECT_THAT(StandIns::videoAds->placementsShown.Entries(), ElementsAre("cash_video"));
}

TEST_F(HomeVideos, AChainForCashStaysOneWhenItsCapLeavesOnlyCoinsOnOffer) {
  game.GetBackend().OverrideAd("cash_vids", "active", 1);
  game.GetBackend().OverrideAd("cash_vids", "daily_cap", 1);
  Arrive();
  game.Tap("FreeCash");
  FinishVideo(game);
  game.Tap("WatchNext");
  FinishVideo(game);
  // Both videos pay 50 in cash, although the cap was reached with the first and coins were still
  // on offer.
  EXPECT_EQ(Total(), "100");
  EXPECT_FALSE(FindObject("WatchNext"));
  Claim();
  EXPECT_EQ(User::cash, before.cash + 100);
  EXPECT_EQ(CoinsCredited(), 0);

  // A new chain may pay coins again. It must start from nothing, with 5 coins and no rest of the
  // cash total.
  WatchFirst();
  Claim();
  EXPECT_EQ(CoinsShown(), kCoinsPerVideo);
}

TEST_F(HomeVideos, WithoutAVideoToShowTheButtonsHideUntilTheSwitchesComeAgain) {
  Arrive();
  // There is no video to play, so the tap has to take the button away and not open an empty
  // player.
  StandIns::videoAds->hasFill = false;
  game.Tap("FreeCoins");
  EXPECT_FALSE(FindObject("FreeCoins"));
  EXPECT_FALSE(FindObject("VideoAd"));

  Services::instance->HomeInsterstitialWatched();
  // The lookup is the check that the button is back, though there is still no video to fill it.
  game.Widget("FreeCoins");
}

}  // namespace
}  // namespace kv

#include "core/sections/section_manager.h"
#include "economy/economy_fixture.h"
#include "stand_ins/ads/video_ad_screen.h"

namespace kv {
namespace {

class ModalDialogs : public EconomyTest {
protected:
  // Swipes both ways over the dialog, and then presses the back key.
  void ExpectNothingReachesBehind(std::string_view dialog) {
    game.Widget(dialog);
    const auto section = SectionManager::currentSection;
    for (const float distance : {400.0f, -400.0f}) {
      game.Drag({640, 40}, {640 + distance, 40});
      EXPECT_TRUE(SectionManager::currentSection == section) << dialog;
    }
    game.PressKey(Key::Back);
    game.Frames(3);
    EXPECT_TRUE(SectionManager::currentSection == section) << dialog;
    EXPECT_FALSE(game.Shows("Quit Kickvale?")) << dialog;
  }
};

TEST_F(ModalDialogs, TheBackKeyCancelsTheSignInAndTheStore) {
  ArriveWith(0, 0);
  game.Tap("LinkButton");
  ExpectNothingReachesBehind("SignIn/Frame");
  EXPECT_TRUE(game.HasLogged("User cancelled login"));

  game.Drag({840, 300}, {440, 300});
  ASSERT_TRUE(SectionManager::currentSection == Find<SectionManager>()->lineup ||
              SectionManager::currentSection == Find<SectionManager>()->shop);
  game.PressKey(Key::Back);
  game.Tap("ShopButton");
  ScrollShopToTheEnd();
  game.Tap("CoinPacks/Tile1");
  ExpectNothingReachesBehind("Store/Frame");
  EXPECT_TRUE(game.HasLogged("UserCancelled"));
}

TEST_F(ModalDialogs, TheBackKeyEndsOnlyTheTopmostAndLosesNoReward) {
  ArriveWith(0, 0);
  game.Tap("FreeCoins");
  game.Run(VideoAdScreen::kSeconds + 1);
  ExpectNothingReachesBehind("VideoAd");
  game.Tap("WatchNext");
  ExpectNothingReachesBehind("VideoAd");
  EXPECT_FALSE(IsShown("VideoAd"));
  ASSERT_TRUE(IsShown("RewardedVideo/PopUp"));
  ExpectNothingReachesBehind("RewardedVideo/PopUp");
  EXPECT_FALSE(IsShown("RewardedVideo/PopUp"));
  EXPECT_EQ(User::coins, 5);
}

TEST_F(ModalDialogs, TheBackKeyHurriesAnOpening) {
  VisitShop(100, 0);
  game.Tap("Offer/Price/Pay");
  ExpectNothingReachesBehind("OpeningHolder");
  SkipThroughOpening();
  ExpectInStepWithTheServer();
}

}  // namespace
}  // namespace kv

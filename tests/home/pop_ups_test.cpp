/*
 * Opens the pop-ups of the home screen one after another and checks what each changes, what it
 * sends and what is still there after a new login. Choices are made by tapping, then ArriveHome
 * starts over, which shows whether they were stored or merely displayed. Several cases also check
 * that sections cannot be swiped while a pop-up is open.
 */
#include "core/events/home_event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "core/user/config.h"
#include "home/home_fixture.h"
#include "home/keepers/keeper_grid_item.h"
#include "home/keepers/keeper_selector_manager.h"
#include "home/keepers/keeper_summary.h"
#include "home/news/news_element.h"
#include "home/settings_pop_up_manager.h"
#include "home/sounds/music_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/data/preferences.h"
#include "platform/system/device.h"
#include "platform/ui/image.h"
#include "support/event_recorder.h"
#include "support/stand_in_steps.h"

namespace kv {
namespace {

using HomePopUps = HomeTest;

TEST_F(HomePopUps, TheSoundSwitchesFlipAndAreRemembered) {
  ArriveWith({});
  EventRecorder clicks(HomeEventManager::ButtonTapped);
  game.Tap("SettingsButton");
  Look("settings");
  EXPECT_EQ(clicks.Count(), 1);
  // The side of a switch that can be tapped is named after its present state, so tapping On turns
  // the music off.
  game.Tap("Music/Switch/Sides/On");
  game.Tap("Effects/Switch/Sides/On");
  EXPECT_EQ(Find<MusicManager>()->mysoundState, MusicManager::SoundState::Close);
  game.Tap("Effects/Switch/Sides/Off");

  game.ArriveHome();
  // Music and effects are stored apart: the music was left off, the effects were turned off and on
  // again.
  EXPECT_FALSE(Config::soundEnabled);
  EXPECT_TRUE(Config::effectsEnabled);
  const auto theme = Find<MusicManager>()->mySource;
  game.Tap("SettingsButton");
  EXPECT_EQ(theme->Volume(), 0);
  game.Tap("Music/Switch/Sides/Off");
  // The volume gets time to climb back from 0 to 1.
  game.Run(1.1f);
  EXPECT_EQ(theme->Volume(), 1);
}

TEST_F(HomePopUps, OnlyANewLanguageIsSentAndItRebuildsTheScreen) {
  ArriveWith({});
  game.Tap("SettingsButton");
  game.Tap("Language/Choose");
  Look("languages");
  // English is already the language, so nothing is sent, and the settings stay open and go on
  // blocking swipes.
  game.Tap("Grid/en");
  EXPECT_EQ(game.Network().Count("Users/selectLanguage"), 0);
  EXPECT_FALSE(SectionManager::canSwipeSection);

  // A refusal from the backend must leave the old language in place; the game may not switch
  // before it has agreed.
  game.Network().AnswerNext("Users/selectLanguage", R"({"status": 0})");
  game.Tap("Language/Choose");
  game.Tap("Grid/de");
  game.Frames(3);
  EXPECT_EQ(Config::language, "en");

  game.Tap("Language/Choose");
  game.Tap("Grid/de");
  // The rebuilt screen comes without the settings, so their absence marks the end of the change.
  game.RunUntil("the screen is rebuilt", [] { return !IsShown("Settings"); });
  EXPECT_TRUE(SectionManager::canSwipeSection);
  game.Tap("SettingsButton");
  game.Frames();
  EXPECT_EQ(TextOf("Language/Choose"), "Deutsch");
}

TEST_F(HomePopUps, TheSettingsLinkTheAccountAndThenLogItOut) {
  ArriveWith({});
  EXPECT_TRUE(IsShown("LinkButton"));
  game.Tap("SettingsButton");
  EXPECT_EQ(TextOf("Body/Social"), "SOCIAL SIGN-IN");
  game.Tap("Body/Social");
  SignInAs(game, "Robin", "left foot, top corner");
  // Gives the sign-in time to be answered before the button's new text is read.
  game.Run(0.3f);
  EXPECT_EQ(TextOf("Body/Social"), "LOG OUT");
  EXPECT_FALSE(IsShown("LinkButton"));

  // The link belongs to the account, so the button that offers it must stay away after a new login
  // as well.
  game.ArriveHome();
  game.Run(0.3f);
  EXPECT_FALSE(IsShown("LinkButton"));
  game.Tap("SettingsButton");
  game.Tap("Body/Social");
  game.WaitForScene("Register");
}

TEST_F(HomePopUps, SupportIsOfferedOnlyWhereItHasAnAddress) {
  ArriveWith({});
  game.Tap("SettingsButton");
  EXPECT_FALSE(IsShown("Body/Support"));

  std::string opened;
  // Set before the screen is built again, since the support button is made or left out at that
  // point.
  SettingsPopUpManager::supportAddress = "https://help.test";
  game.ArriveHome();
  Device::SetUrlOpener([&](std::string_view url) { opened = url; });
  game.Tap("SettingsButton");
  game.Tap("Body/Support");
  // The opener refers to a local string and would outlive it, so it is taken away before the test
  // ends.
  Device::SetUrlOpener({});
  EXPECT_EQ(opened, "https://help.test");
}

TEST_F(HomePopUps, NothingIsSwipedBehindOneThatOutlastsItsSection) {
  ArriveWith({});
  game.Tap("LineupButton");
  game.Tap("NewsButton");
  // Back leaves the lineup for the home section, but the news stay open on top and must still hold
  // the swipe.
  game.PressKey(Key::Back);
  SwipeLeft();
  EXPECT_TRUE(SectionManager::currentSection.As<HomeSection>());
  game.Tap("News/Frame/Close");
  SwipeLeft();
  EXPECT_TRUE(SectionManager::currentSection.As<LineupSection>());
}

TEST_F(HomePopUps, OpeningTheNewsMarksThemRead) {
  // Of the three news items the first counts as read, which leaves a badge of 2.
  Preferences::SetInt("last_news_max_id", 1);
  ArriveWith({});
  EXPECT_EQ(TextOf("NewsButton/Badge"), "2");
  game.Tap("NewsButton");
  Look("news");
  std::vector<bool> marks;
  for (const auto& row : FindAll<NewsElement>()) marks.push_back(row->isNewImage->IsActive());
  EXPECT_EQ(marks, (std::vector{false, true, true}));
  game.Tap("News/Frame/Close");
  // Opening them again must fill the list afresh, not add three more rows to the old ones.
  game.Tap("NewsButton");
  EXPECT_EQ(FindAll<NewsElement>().size(), 3U);

  game.ArriveHome();
  EXPECT_FALSE(IsShown("NewsButton/Badge"));
}

TEST_F(HomePopUps, OnlyWebLinksOfReadableNewsOpen) {
  ArriveWith({});
  std::vector<std::string> opened;
  Device::SetUrlOpener([&](std::string_view url) { opened.emplace_back(url); });
  // One good item stands among a file link, an empty link, an item without an id and one of type
  // 5. Each row that appears is tapped, yet a single link may open.
  NewsManager::Init(Json::Parse(R"([
      {"id": 1, "type": 1, "link": "file:///etc/passwd"}, {"id": 2, "type": 4, "link": ""},
      {"type": 1, "link": "https://no.id"}, {"id": 4, "type": 5, "link": "https://no.type"},
      {"id": 3, "type": 0, "link": "https://a.test"}])"));
  game.Tap("NewsButton");
  for (const auto& row : FindAll<NewsElement>()) game.Tap(row->GetObject());
  // Clears the opener before the local list it writes to goes away.
  Device::SetUrlOpener({});
  EXPECT_EQ(opened, std::vector<std::string>{"https://a.test"});
}

TEST_F(HomePopUps, TheChosenKeeperIsKept) {
  ArriveWith({});
  game.Tap("LineupButton");
  game.Tap("KeeperButton");
  game.Tap(FindAll<KeeperGridItem>().at(2)->GetObject());
  Look("keepers");
  // The third item has id 3. It must be the one selected, with the mark gone from the keeper
  // chosen before.
  for (const auto& item : FindAll<KeeperGridItem>()) EXPECT_EQ(item->selected, item->id == 3);
  game.Tap("Keepers/Frame/Close");
  EXPECT_EQ(game.Widget("KeeperButton").Get<KeeperSummary>()->face->sprite,
            CardImageHelper::GetKeeperSprite(3));

  game.ArriveHome();
  EXPECT_EQ(User::keeper.id, 3);
  // The entry whose id is no number is dropped. Keeper 3 now comes first in the list and is still
  // selected, so the choice goes by id, not by place.
  KeeperSelectorManager::Init(Json::Parse(R"([{"id": "x"}, {"id": 3, "name": "Quist"}])"));
  game.Tap("LineupButton");
  game.Tap("KeeperButton");
  ASSERT_EQ(FindAll<KeeperGridItem>().size(), 1U);
  EXPECT_TRUE(Find<KeeperGridItem>()->selected);
}

TEST_F(HomePopUps, AnyPressClosesTheKeeperTip) {
  ArriveWith({});
  game.Tap("Bar/Experience");
  Look("keeper_tip");
  EXPECT_EQ(TextOf("Bubble/Health"), std::to_string(User::keeper.defense));
  // A point away from the tip, as any press must close it.
  game.TapAt({900, 640});
  game.Run(0.4f);
  EXPECT_FALSE(IsShown("KeeperTip/Bubble"));
}

}  // namespace
}  // namespace kv

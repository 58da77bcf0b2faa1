/*
 * Checks which picture CardImageHelper returns for cards, boxes, rarities and skills, and when it
 * has them. The fixture loads the collection first, because the event that ends data loading makes
 * the helper gather pictures for the cards known at that moment. Sprites are compared by their
 * path, and ReportCounter counts how often the helper reports that it has finished.
 */
#include "core/pictures/card_image_helper.h"

#include <gtest/gtest.h>

#include "core/boxes/box_data.h"
#include "core/cards/card_objects.h"
#include "core/cards/collection_manager.h"
#include "core/events/loading_event_manager.h"
#include "match/skills/skill.h"
#include "support/stage.h"

namespace kv {
namespace {

// A missing sprite becomes "none", so a failed comparison prints a word and no null is followed.
std::string PathOf(const Sprite& picture) {
  return picture ? picture->path : "none";
}

struct ReportCounter : Component {
  void OnEnable() override {
    Listen(LoadingEventManager::ImageLoadingDidFinish, &ReportCounter::Count);
  }
  void Count() { ++reports; }

  int reports = 0;
};

class CardImageHelperTest : public testing::Test {
protected:
  CardImageHelperTest() {
    stage_.Show([](Object& scene) {
      scene.AddChild("Store").Add<CollectionManager>();
      scene.AddChild("Pictures").Add<CardImageHelper>();
      scene.AddChild("Counter").Add<ReportCounter>();
    });
    // Player 99 is in the collection but has no picture, which the test for missing pictures
    // relies on.
    CollectionManager::instance->PlayerCards(Json::Array({PlayerObject(2), PlayerObject(99)}));
    CollectionManager::instance->MagicCards(Json::Array({MagicObject(102)}));
  }

  Stage stage_;
};

TEST_F(CardImageHelperTest, FillsOnceFromTheFirstDataWithAUserAndAlwaysReports) {
  // An event with false fills nothing, yet it still leads to a report.
  LoadingEventManager::GetDataDidFinishEvent(false);
  EXPECT_FALSE(CardImageHelper::GetPlayerSprite(2));
  EXPECT_FALSE(CardImageHelper::GetBox(BoxType::Amateur));

  LoadingEventManager::GetDataDidFinishEvent(true);
  // This reply comes after the pictures were filled. The next event does not fill them again, so
  // player 3 has no sprite although the collection knows the card.
  CollectionManager::instance->PlayerCards(Json::Array({PlayerObject(3)}));
  LoadingEventManager::GetDataDidFinishEvent(true);

  // Three events give three reports, including the first, which had no user, and the last, which
  // loaded nothing.
  EXPECT_EQ(Find<ReportCounter>()->reports, 3);
  EXPECT_EQ(PathOf(CardImageHelper::GetPlayerSprite(2)), "Players/2");
  EXPECT_FALSE(CardImageHelper::GetPlayerSprite(3));
  EXPECT_EQ(PathOf(CardImageHelper::GetMagicImage(102)), "Magic/102");
  EXPECT_EQ(PathOf(CardImageHelper::GetKeeperSprite(5)), "Keepers/5");
  EXPECT_EQ(PathOf(CardImageHelper::GetBox(BoxType::SeasonEnd)), "Boxes/open_anim/box_10_1");
}

TEST_F(CardImageHelperTest, NumbersWithoutAPictureGiveNone) {
  // The pictures have to be filled first, or the lookups below would fail for any number.
  LoadingEventManager::GetDataDidFinishEvent(true);

  EXPECT_FALSE(CardImageHelper::GetPlayerSprite(99));
  EXPECT_TRUE(stage_.HasLogged("Failed getting player image with id 99"));
  EXPECT_FALSE(CardImageHelper::GetBoxBG(BoxStatus::Empty));
  EXPECT_TRUE(stage_.HasLogged("Failed getting box bg image with status 0"));
  EXPECT_FALSE(CardImageHelper::GetRarityBg(5));
  EXPECT_FALSE(CardImageHelper::GetKeeperSprite(0));
  EXPECT_FALSE(CardImageHelper::GetCashImage(77));
  // A rarity without a colour gives the clear colour and no error.
  EXPECT_EQ(CardImageHelper::GetRarityTintColor(0), kClear);
}

TEST_F(CardImageHelperTest, RarityPicturesOutliveTheFirstScene) {
  LoadingEventManager::GetDataDidFinishEvent(true);
  // An empty scene takes the place of the first one, and the rarity lookups below must still
  // succeed.
  stage_.Show([](Object&) {});

  EXPECT_EQ(PathOf(CardImageHelper::GetRarityBar(CardRarity::Legendary)), "Cards/level_bar_4");
  // The bar has one picture more than the rarities, for upgrades, so 5 is valid here while
  // GetRarityBg(5) gives none.
  EXPECT_EQ(PathOf(CardImageHelper::GetRarityBar(5)), "Cards/level_bar_upgrade");
  EXPECT_EQ(CardImageHelper::GetRarityTintColor(4), Color::Hex(0xFFD947));
}

TEST_F(CardImageHelperTest, EachEffectHasItsIcon) {
  // Attack and defense share one icon, two effects together give the combo icon whatever they are,
  // and a skill that only names a target has no icon.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"sk_attack":1})", "Skills/boost"},
      {R"({"sk_defense":1})", "Skills/boost"},
      {R"({"sk_doublestrike":1})", "Skills/double_strike"},
      {R"({"sk_heal":1})", "Skills/heal"},
      {R"({"sk_haste":1})", "Skills/haste"},
      {R"({"sk_damage":1})", "Skills/damage"},
      {R"({"sk_silence":1})", "Skills/silence"},
      {R"({"sk_taunt":1})", "Skills/taunt"},
      {R"({"sk_freeze":1})", "Skills/freeze"},
      {R"({"sk_attack_overtime":1})", "Skills/attack_over_time"},
      {R"({"sk_defense_overtime":1})", "Skills/defense_over_time"},
      {R"({"sk_heal":1,"sk_taunt":1})", "Skills/combo"},
      {R"({"target":2})", "none"},
  };
  for (const auto& [skills, icon] : cases) {
    EXPECT_EQ(PathOf(CardImageHelper::GetSkillIcon(Skill(Json::Parse(skills)))), icon) << skills;
  }
  // Without an effect the boost icon is the default, unlike a skill without effects, which gets
  // none.
  EXPECT_EQ(PathOf(CardImageHelper::GetEffectIcon(nullptr)), "Skills/boost");
}

TEST(BoxPictures, EveryBoxHasItsOpeningFrames) {
  // Types count from 1, since 0 has no box. A new type needs all four frames, or this loop fails
  // with the missing path.
  for (int type = 1; type <= static_cast<int>(BoxType::SeasonEnd); ++type) {
    for (const char* frame : {"_1", "_2", "_3_1", "_3_2"}) {
      const std::string path = "Boxes/open_anim/box_" + std::to_string(type) + frame;
      EXPECT_TRUE(LoadPicture(path)) << path;
    }
  }
}

}  // namespace
}  // namespace kv

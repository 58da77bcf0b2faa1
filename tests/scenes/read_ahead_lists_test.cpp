#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/translations/division_texts.h"
#include "core/user/user.h"
#include "economy/boxes/boxes_manager.h"
#include "platform/render/draw_list.h"
#include "scenes/core/loading_screen.h"
#include "scenes/home/home_scenes.h"
#include "support/game_driver.h"

namespace kv {
namespace {

// A name that no longer matches a picture would quietly leave the first frame to read it.
TEST(ReadAheadLists, NameOnlyPicturesThatExist) {
  for (const Sprite& picture : LoadingScreenPictures()) EXPECT_TRUE(picture);
  for (int division = kBestDivision; division <= kLowestDivision; ++division) {
    User::userDivision = division;
    const std::vector<Sprite> pictures = HomeFirstPictures();
    EXPECT_FALSE(pictures.empty());
    for (const Sprite& picture : pictures) EXPECT_TRUE(picture) << "division " << division;
  }
}

// A picture that the home's first frame draws and its list leaves out is read from its file in
// that frame, and one listed for nothing stays in memory. The boxes in the slots come from the
// user's data.
TEST(ReadAheadLists, HoldWhatTheHomeOpensWith) {
  GameDriver game;
  game.ArriveHome();
  game.Run(1);
  ASSERT_TRUE(BoxesManager::instance);
  const std::vector<BoxRef>& slots = BoxesManager::instance->boxDataList;
  ASSERT_GE(slots.size(), 3u);
  const std::array<std::pair<BoxType, BoxStatus>, 3> boxes{
      {{BoxType::Stars, BoxStatus::Idle},
       {BoxType::Goal, BoxStatus::WaitingTimeout},
       {BoxType::Legend, BoxStatus::ReadyToOpen}}};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    std::tie(slots[i]->type, slots[i]->status) = boxes[i];
    slots[i]->timeLeftWhenCreated = BoxClock() + 600;
  }
  BoxesManager::instance->UpdateBoxControllers();
  game.Frames(1);

  std::set<std::string> listed;
  for (const Sprite& picture : HomeFirstPictures()) listed.insert(picture->path);
  DrawList list;
  game.GetEngine().Draw(list);
  // Nothing under the last picture that covers the whole screen shows.
  std::span<const DrawList::Batch> batches = list.Batches();
  for (std::size_t i = batches.size(); i-- > 0;) {
    if (batches[i].coversScreen && batches[i].solidColors) {
      batches = batches.subspan(i);
      break;
    }
  }
  std::set<std::string> drawn;
  for (const DrawList::Batch& batch : batches) {
    if (batch.texture.picture && !batch.texture.picture->path.empty()) {
      drawn.insert(batch.texture.picture->path);
    }
  }
  for (const char* box : {"Boxes/open_anim/box_3_1", "Boxes/open_anim/box_5_1", "Icons/Clock"}) {
    ASSERT_TRUE(drawn.contains(box)) << box;
  }
  for (const std::string& path : drawn) EXPECT_TRUE(listed.contains(path)) << "unlisted " << path;
  for (const std::string& path : listed) EXPECT_TRUE(drawn.contains(path)) << "undrawn " << path;
}

}  // namespace
}  // namespace kv

#include <gtest/gtest.h>

#include "core/user/user.h"
#include "home/divisions/division_texts.h"
#include "scenes/core/loading_screen.h"
#include "scenes/home/home_scenes.h"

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

}  // namespace
}  // namespace kv

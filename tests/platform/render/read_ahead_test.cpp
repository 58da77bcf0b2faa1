#include "platform/render/read_ahead.h"

#include <gtest/gtest.h>

#include "platform/render/image_file.h"

namespace kv {
namespace {

Bitmap FromFile(const Sprite& picture) {
  return ReadImage(PictureFile(*picture)).value();
}

TEST(ReadAhead, HandsOutEachPictureOnceWithItsFilesPixels) {
  const Sprite badge = RequirePicture("Kit/Badge");
  const Sprite made = MakePicture(std::make_shared<Bitmap>(glm::ivec2(2, 2)));
  ReadAhead::Start({badge, made, nullptr, badge});

  const std::shared_ptr<const Bitmap> pixels = ReadAhead::Take(*badge);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->size, FromFile(badge).size);
  EXPECT_EQ(pixels->pixels, FromFile(badge).pixels);
  EXPECT_FALSE(ReadAhead::Take(*badge)) << "it would stay in memory for nothing";
  EXPECT_FALSE(ReadAhead::Take(*made));
}

TEST(ReadAhead, ANewListOrForgettingDropsWhatNobodyTook) {
  const Sprite logo = RequirePicture("Kit/Logo");
  const Sprite badge = RequirePicture("Kit/Badge");
  ReadAhead::Start({logo, badge});
  ReadAhead::Start({badge});
  EXPECT_FALSE(ReadAhead::Take(*logo));
  EXPECT_TRUE(ReadAhead::Take(*badge));

  ReadAhead::Start({logo});
  ReadAhead::Forget();
  EXPECT_FALSE(ReadAhead::Take(*logo));
}

// Whoever draws takes the pixels read ahead, so they are not held twice.
TEST(ReadAhead, DrawingTakesThePixelsThatWereReadAhead) {
  const Sprite logo = RequirePicture("Kit/Logo");
  ReadAhead::Start({logo});
  EXPECT_EQ(PixelsOf(*logo)->pixels, FromFile(logo).pixels);
  EXPECT_FALSE(ReadAhead::Take(*logo));
}

}  // namespace
}  // namespace kv

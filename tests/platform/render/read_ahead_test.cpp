#include "platform/render/read_ahead.h"

#include <chrono>
#include <thread>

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

TEST(ReadAhead, ANewListDropsWhatNobodyTook) {
  const Sprite logo = RequirePicture("Kit/Logo");
  const Sprite badge = RequirePicture("Kit/Badge");
  ReadAhead::Start({logo, badge});
  ReadAhead::Start({badge});
  EXPECT_FALSE(ReadAhead::Take(*logo));
  EXPECT_TRUE(ReadAhead::Take(*badge));
}

// Whoever draws takes the pixels read ahead, so they are not held twice.
TEST(ReadAhead, DrawingTakesThePixelsThatWereReadAhead) {
  const Sprite logo = RequirePicture("Kit/Logo");
  ReadAhead::Start({logo});
  EXPECT_EQ(PixelsOf(*logo)->pixels, FromFile(logo).pixels);
  EXPECT_FALSE(ReadAhead::Take(*logo));
}

// The first screen's pictures are reduced on the reader to the size they will likely be drawn at,
// and the texture that is drawn comes out as if it had been made from the file then.
TEST(ReadAhead, MakesTexturesAheadJustAsDrawingWould) {
  const Sprite goal = RequirePicture("Loading/Goal");
  const Texture ahead = Texture::For(goal, 1);
  ASSERT_NE(ahead.extent, glm::ivec2(0)) << "the fixture must be one that is reduced";
  const auto fromFile = std::make_shared<const Bitmap>(FromFile(goal));

  ReadAhead::Start(std::vector{ahead});
  const std::shared_ptr<const Bitmap> made = ReadAhead::TakeMade(ahead);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->size, ahead.extent);
  EXPECT_EQ(made->pixels, ahead.MakePixelsFrom(fromFile)->pixels);
  EXPECT_FALSE(ReadAhead::Take(*goal)) << "its own pixels would stay in memory for nothing";

  ReadAhead::Start(std::vector{ahead});
  EXPECT_EQ(ahead.MakePixels()->pixels, made->pixels);
  EXPECT_FALSE(ReadAhead::TakeMade(ahead));

  // Drawn otherwise than expected, as on a dense display or greyed: made from its own pixels.
  for (const Texture& drawn : {Texture::For(goal, 2), Texture::For(goal, 0.5f),
                               Texture::For(goal, 1, true), Texture{.picture = goal}}) {
    ReadAhead::Start(std::vector{ahead});
    EXPECT_FALSE(ReadAhead::TakeMade(drawn));
    const std::shared_ptr<const Bitmap> pixels = drawn.MakePixels();
    EXPECT_EQ(pixels->size, drawn.MakePixelsFrom(fromFile)->size);
    EXPECT_EQ(pixels->pixels, drawn.MakePixelsFrom(fromFile)->pixels);
    EXPECT_FALSE(ReadAhead::TakeMade(ahead)) << "the picture is off the list once read";
  }

  // Several sizes of one picture read it once.
  std::shared_ptr<const Bitmap> read;
  const Texture half = Texture::For(goal, 0.5f);
  EXPECT_EQ(half.MakePixels(&read)->pixels, half.MakePixelsFrom(fromFile)->pixels);
  ASSERT_TRUE(read);
  const Bitmap* const once = read.get();
  EXPECT_EQ(ahead.MakePixels(&read)->pixels, made->pixels);
  EXPECT_EQ(read.get(), once);
}

// Whoever has time to spare takes what is ready, of the kind that it wants, without waiting.
TEST(ReadAhead, TakingAnyReadOneHandsOutOnlyWantedOnesOnce) {
  const Sprite logo = RequirePicture("Kit/Logo");
  const Sprite badge = RequirePicture("Kit/Badge");
  const auto isLogo = [&](const Picture& picture) { return &picture == logo.get(); };
  ReadAhead::Start({badge, logo});
  // The badge comes first, so once the logo is ready both are.
  std::optional<std::pair<Sprite, std::shared_ptr<const Bitmap>>> taken;
  for (int attempt = 0; attempt < 2000 && !taken; ++attempt) {
    taken = ReadAhead::TakeAnyRead(isLogo);
    if (!taken) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->first, logo);
  EXPECT_EQ(taken->second->pixels, FromFile(logo).pixels);
  EXPECT_FALSE(ReadAhead::TakeAnyRead(isLogo));
  EXPECT_FALSE(ReadAhead::Take(*logo)) << "it was handed out already";
  EXPECT_TRUE(ReadAhead::Take(*badge));
  EXPECT_FALSE(ReadAhead::TakeAnyRead([](const Picture&) { return true; }));
}

}  // namespace
}  // namespace kv

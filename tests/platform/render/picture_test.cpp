#include "platform/render/picture.h"

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>

#include <SDL_image.h>

#include "platform/base/install_folder.h"
#include "platform/render/canvas_fixture.h"
#include "platform/render/image_file.h"
#include "platform/render/screenshot.h"
#include "platform/sdl/sdl_pointer.h"
#include "platform/temporary_folder.h"

namespace kv {
namespace {

using Pictures = CanvasFixture;

std::string BytesOf(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

TEST_F(Pictures, BuiltInOnesAreFoundByPath) {
  const Sprite icon = RequirePicture("Kit/AppIcon");
  EXPECT_EQ(icon, LoadPicture("Kit/AppIcon"));
  EXPECT_EQ(Vec2(PixelsOf(*icon)->size), icon->resolution);
  EXPECT_FALSE(LoadPicture("Kit/../Kit/AppIcon"));
  EXPECT_THROW(RequirePicture("Kit/Nothing"), std::runtime_error);
}

TEST_F(Pictures, AScreenshotDecodesAndCropsFromTheLowerLeft) {
  DrawImage(list, {.solid = true}, {{0, 0}, {20, 10}}, {}, Color::Hex(0xFF0000));
  const TemporaryFolder folder;
  const std::filesystem::path file = folder / "shot.png";
  SaveScreenshot(list, file);
  const Sprite shot = DecodePicture(BytesOf(file));
  ASSERT_TRUE(shot);

  const Sprite corner = CropPicture(shot, {{-5, -5}, {20, 10}});
  EXPECT_EQ(corner->size, Vec2(20, 10));
  EXPECT_THAT(corner->pixels->pixels, testing::Each(kRedPixel));
  EXPECT_FALSE(CropPicture(shot, {{200, 0}, {300, 10}}));
}

TEST_F(Pictures, BadBytesAreNoPicture) {
  const std::string png = BytesOf(AssetFolder() / "art/Kit/AppIcon.png");
  for (const std::string& bytes :
       {std::string(), std::string("<html>Not found</html>"), png.substr(0, png.size() / 2),
        std::string("\xFF\xD8\xFF\xE0")}) {
    EXPECT_FALSE(DecodePicture(bytes));
  }
}

TEST_F(Pictures, BothFormatsDecodeUnlessUnreasonablyLarge) {
  for (const bool jpeg : {false, true}) {
    for (const int width : {4096, 4097}) {
      const SdlPointer<SDL_Surface> surface(
          SDL_CreateRGBSurfaceWithFormat(0, width, 3, 24, SDL_PIXELFORMAT_RGB24));
      std::string bytes(1 << 16, '\0');
      const SdlPointer<SDL_RWops> file(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
      ASSERT_EQ(jpeg ? IMG_SaveJPG_RW(surface.get(), file.get(), 0, 90)
                     : IMG_SavePNG_RW(surface.get(), file.get(), 0),
                0);
      const Sprite picture = DecodePicture(bytes);
      EXPECT_EQ(picture ? picture->size : Vec2(0), width == 4096 ? Vec2(4096, 3) : Vec2(0)) << jpeg;
    }
  }
}

TEST_F(Pictures, WhatIsPastedIntoAPictureShowsInTheNextFrame) {
  const auto pixels = std::make_shared<Bitmap>(glm::ivec2(kSide), kOpaqueBlack);
  const Sprite picture = MakePicture(pixels);
  Rasteriser window;  // Keeps what it made of each texture from one frame to the next.
  for (const Texture& texture :
       {Texture{picture}, Texture{picture, {kSide / 2, kSide / 2}}, Texture{picture, {}, true}}) {
    pixels->Paste(Bitmap(pixels->size, kOpaqueBlack), {0, 0});
    Clear();
    list.AddPatch({texture}, {screen}, {});
    EXPECT_EQ(window.Draw(list).At(50, 50), kOpaqueBlack);
    pixels->Paste(Bitmap(pixels->size, kOpaqueWhite), {0, 0});
    EXPECT_EQ(window.Draw(list).At(50, 50), kOpaqueWhite) << texture.extent.x << texture.grey;
  }
}

// What the cache holds for a texture, reduced to its size.
struct CachedBytes {
  std::size_t bytes = 0;
  std::size_t Bytes() const { return bytes; }
};

Texture NewTexture() {
  return Texture{std::make_shared<Picture>()};
}

TEST(TextureCache, ForgetsTheLeastRecentlyDrawnButNeverTheLastFrame) {
  TextureCache<CachedBytes> cache(20);
  const Texture old = NewTexture(), recent = NewTexture(), large = NewTexture();
  for (const Texture& drawn : {recent, old, recent, large}) {
    cache.Use(drawn).bytes = 10;
    cache.EndFrame();
  }
  EXPECT_EQ(cache.Use(old).bytes, 0u);
  EXPECT_EQ(cache.Use(recent).bytes, 10u);

  cache.Use(large).bytes = 100;
  cache.EndFrame();
  EXPECT_EQ(cache.Use(large).bytes, 100u);
}

// A frame that brings new pictures first forgets what the frames before drew, as the end of the
// frame would, but keeps all that it draws itself however little room is left.
TEST(TextureCache, MakesRoomForNewPicturesOnlyFromOlderFrames) {
  TextureCache<CachedBytes> cache(20);
  const Texture oldest = NewTexture(), older = NewTexture(), drawnAgain = NewTexture(),
                fresh = NewTexture();
  for (const Texture& drawn : {oldest, older, drawnAgain}) {
    cache.Use(drawn).bytes = 6;
    cache.EndFrame();
  }
  cache.Use(drawnAgain);
  cache.Use(fresh);
  EXPECT_EQ(cache.MakeRoom(4), 6u);  // 18 held and 4 to come: the oldest goes.
  EXPECT_EQ(cache.Use(oldest).bytes, 0u);
  EXPECT_EQ(cache.Use(older).bytes, 6u);
  EXPECT_EQ(cache.MakeRoom(100), 0u);  // All that is left is drawn in this frame.
  EXPECT_EQ(cache.Use(older).bytes, 6u);
  EXPECT_EQ(cache.Use(drawnAgain).bytes, 6u);

  // What the cache held of a picture that is gone counts among what it forgets.
  Texture gone = NewTexture();
  cache.Use(gone).bytes = 5;
  gone.picture.reset();
  EXPECT_EQ(cache.MakeRoom(0), 5u);
}

// Drawn at its logical size, a picture made finer for larger screens is kept at the size it shows
// at, and each size serves magnifications up to half a doubling below it.
TEST(Textures, AreMadeAtAboutTheSizeTheyShowAtButNeverCoarser) {
  const auto picture =
      std::make_shared<Picture>(Picture{.size = {300, 150}, .resolution = {450, 225}});
  const auto exact =
      std::make_shared<Picture>(Picture{.size = {300, 150}, .resolution = {300, 150}});
  struct Case {
    Sprite picture;
    float magnification;
    glm::ivec2 extent;
  };
  for (const auto& [of, magnification, extent] :
       {Case{picture, 1, {300, 150}}, Case{picture, 1.0000001f, {300, 150}},
        Case{picture, 0.8f, {300, 150}}, Case{picture, 0.7f, {212, 106}}, Case{picture, 1.2f, {}},
        Case{picture, 1.5f, {}}, Case{picture, 1e-4f, {38, 19}}, Case{picture, 0, {}},
        Case{picture, std::nanf(""), {}}, Case{exact, 1, {}}, Case{exact, 0.5f, {150, 75}}}) {
    const Texture texture = Texture::For(of, magnification);
    EXPECT_EQ(texture.extent, extent) << magnification;
    if (extent != glm::ivec2(0)) {
      EXPECT_GE(static_cast<float>(extent.x) + 0.5f, of->size.x * magnification) << magnification;
    }
  }
}

// Each new pixel is the average of the old ones under it, in part where it covers them in part,
// so that nothing shifts; fine stripes turn an even grey however far they shrink.
TEST(Textures, ReduceByAveraging) {
  const auto row = [](std::initializer_list<Pixel> pixels) {
    Bitmap bitmap({static_cast<int>(pixels.size()), 1});
    std::ranges::copy(pixels, bitmap.pixels.begin());
    return bitmap;
  };
  constexpr Pixel kW = kOpaqueWhite;
  constexpr Pixel kB = kOpaqueBlack;
  EXPECT_EQ(row({kW, kW, kB, kB}).Reduced({2, 1}).pixels, row({kW, kB}).pixels);
  EXPECT_EQ(row({kW, kB, kW}).Reduced({2, 1}).pixels, row({0xFFAAAAAA, 0xFFAAAAAA}).pixels);
  EXPECT_EQ(row({kB, kB, kW, kB, kB}).Reduced({3, 1}).pixels, row({kB, 0xFF999999, kB}).pixels);
  EXPECT_EQ(row({WhitePixel(255), 0}).Reduced({1, 1}).pixels, row({WhitePixel(128)}).pixels);

  Bitmap stripes({256, 200}, kB);
  for (int y = 0; y < stripes.size.y; ++y) {
    for (int x = 0; x < stripes.size.x; x += 2) stripes.At(x, y) = kW;
  }
  const Bitmap grey = stripes.Reduced({45, 37});
  EXPECT_EQ(grey.size, glm::ivec2(45, 37));
  for (const Pixel pixel : grey.pixels) {
    EXPECT_NEAR(RedOf(pixel), 128, 1);
    EXPECT_EQ(AlphaOf(pixel), 255u);
  }
}

// A large picture is reduced in bands of rows side by side; where the rows are split changes no
// pixel, even where an old row straddles two new ones.
TEST(Textures, ReduceInBandsAsAtOnce) {
  Bitmap noise({301, 233});
  std::uint32_t seed = 12345;
  for (Pixel& pixel : noise.pixels) {
    seed = seed * 1664525 + 1013904223;
    const unsigned alpha = seed >> 24;
    const auto channel = [&](int shift) { return (seed >> shift & 255) * alpha / 255; };
    pixel = PackPixel(channel(0), channel(8), channel(16), alpha);
  }
  for (const glm::ivec2 extent : {glm::ivec2(300, 232), glm::ivec2(150, 117), glm::ivec2(37, 29),
                                  glm::ivec2(301, 1), glm::ivec2(1, 1)}) {
    const Bitmap once = noise.Reduced(extent, 1);
    for (const int bands : {2, 3, 7, 500}) {
      EXPECT_EQ(noise.Reduced(extent, bands).pixels, once.pixels)
          << extent.x << "x" << extent.y << " in " << bands << " bands";
    }
  }
}

// Glyph pages keep their alpha alone, and tell which rows have changed since a revision, so that a
// copy on the graphics card needs no more than those. A picture of one draws in white.
TEST(AlphaMaps, TellWhichRowsChangedAndExpandToWhite) {
  AlphaMap map({4, 10});
  EXPECT_EQ(map.ChangedSince(0).count, 0);
  map.Paste(Bitmap({2, 2}, WhitePixel(200)), {1, 3});
  const unsigned first = map.revision;
  map.Paste(Bitmap({1, 3}, WhitePixel(50)), {3, 6});
  for (const auto& [since, rows] :
       {std::pair{0u, AlphaMap::Rows{3, 6}}, std::pair{first, AlphaMap::Rows{6, 3}},
        std::pair{map.revision, AlphaMap::Rows{}}}) {
    EXPECT_EQ(map.ChangedSince(since).first, rows.first) << since;
    EXPECT_EQ(map.ChangedSince(since).count, rows.count) << since;
  }
  const Bitmap rows = map.Expanded({3, 4});
  EXPECT_EQ(rows.size, glm::ivec2(4, 4));
  EXPECT_EQ(rows.At(0, 0), 0u);
  EXPECT_EQ(rows.At(1, 0), WhitePixel(200));
  EXPECT_EQ(rows.At(2, 1), WhitePixel(200));
  EXPECT_EQ(rows.At(3, 3), WhitePixel(50));
  EXPECT_EQ(PixelsOf(*MakePicture(std::make_shared<AlphaMap>(map)))->pixels, map.Expanded().pixels);
}

// Colours come out premultiplied, from each kind of file that the art and downloads use.
TEST_F(Pictures, EachPixelFormatDecodesToTheSameColours) {
  struct Case {
    SDL_PixelFormatEnum format;
    Pixel expected;
  };
  for (const auto& [format, expected] :
       {Case{SDL_PIXELFORMAT_RGBA32, PackPixel(100, 50, 25, 128)},
        Case{SDL_PIXELFORMAT_RGB24, PackPixel(200, 100, 50, 255)},
        Case{SDL_PIXELFORMAT_INDEX8, PackPixel(200, 100, 50, 255)}}) {
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, format));
    ASSERT_TRUE(surface);
    const Uint32 color = SDL_MapRGBA(surface->format, 200, 100, 50, 128);
    if (surface->format->palette) {
      const SDL_Color entry{200, 100, 50, 255};
      SDL_SetPaletteColors(surface->format->palette, &entry, 0, 1);
    }
    SDL_FillRect(surface.get(), nullptr, color);
    std::string bytes(1 << 16, '\0');
    const SdlPointer<SDL_RWops> file(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    ASSERT_EQ(IMG_SavePNG_RW(surface.get(), file.get(), 0), 0);
    const Sprite picture = DecodePicture(bytes);
    ASSERT_TRUE(picture) << SDL_GetPixelFormatName(format);
    EXPECT_EQ(picture->pixels->size, glm::ivec2(3, 2));
    EXPECT_THAT(picture->pixels->pixels, testing::Each(expected)) << SDL_GetPixelFormatName(format);
  }
}

// What SDL makes of a file, premultiplied.
Bitmap ThroughSdl(const std::filesystem::path& file) {
  const SdlPointer<SDL_Surface> read(IMG_Load(file.c_str()));
  const SdlPointer<SDL_Surface> argb(
      SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  Bitmap bitmap({argb->w, argb->h});
  for (int y = 0; y < argb->h; ++y) {
    std::memcpy(&bitmap.At(0, y), static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch,
                bitmap.size.x * sizeof(Pixel));
  }
  for (Pixel& pixel : bitmap.pixels) {
    const unsigned alpha = AlphaOf(pixel);
    const auto scaled = [alpha](unsigned channel) { return (channel * alpha + 127) / 255; };
    pixel = PackPixel(scaled(RedOf(pixel)), scaled(GreenOf(pixel)), scaled(BlueOf(pixel)), alpha);
  }
  return bitmap;
}

// The art's files, opaque and translucent, are read straight from the file; others, such as one
// with a palette, through SDL. A damaged file is no picture either way.
TEST_F(Pictures, FilesReadAsSdlReadsThem) {
  const TemporaryFolder folder;
  const SdlPointer<SDL_Surface> indexed(
      SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 8, SDL_PIXELFORMAT_INDEX8));
  const std::array<SDL_Color, 2> palette{{{200, 100, 50, 255}, {10, 20, 30, 255}}};
  SDL_SetPaletteColors(indexed->format->palette, palette.data(), 0, palette.size());
  const SDL_Rect half{0, 0, 2, 3};
  SDL_FillRect(indexed.get(), &half, 1);
  ASSERT_EQ(IMG_SavePNG(indexed.get(), (folder / "indexed.png").c_str()), 0);
  const std::filesystem::path art = AssetFolder() / "art";
  for (const std::filesystem::path& file :
       {art / "Home/Scenery/5.png", art / "Kit/AppIcon.png", folder / "indexed.png"}) {
    const std::optional<Bitmap> read = ReadImage(file);
    ASSERT_TRUE(read) << file;
    const Bitmap expected = ThroughSdl(file);
    EXPECT_EQ(read->size, expected.size) << file;
    EXPECT_TRUE(read->pixels == expected.pixels) << file;

    const std::string bytes = BytesOf(file);
    std::ofstream(folder / "damaged.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_FALSE(ReadImage(folder / "damaged.png")) << file;
  }
  EXPECT_FALSE(ReadImage(folder / "missing.png"));
}

}  // namespace
}  // namespace kv

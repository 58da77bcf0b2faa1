/*
 * Finds pictures by path in an index of the art folder, and makes others from encoded bytes,
 * bitmaps, alpha maps or parts of other pictures. The index is read at the first lookup and a
 * picture's resolution at its own first lookup, while its pixels are read only when PixelsOf is
 * called.
 */
#include "platform/render/picture.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <glm/common.hpp>

#include "platform/base/install_folder.h"
#include "platform/base/log.h"
#include "platform/render/image_file.h"
#include "platform/render/read_ahead.h"

namespace kv {
namespace {

using Index = std::map<std::string, std::shared_ptr<Picture>, std::less<>>;

// A line is "path width height left top right bottom", and the path may hold spaces.
Picture ParseIndexLine(const std::string& line) {
  constexpr int kNumbers = 6;
  std::size_t pathEnd = line.size();
  // Counts six spaces back from the end, so "ui/red button 64 32 8 8 8 8" leaves a path of 13
  // characters. Each search starts before the space last found, or it would find that one again.
  for (int i = 0; i < kNumbers; ++i) pathEnd = line.rfind(' ', pathEnd - 1);
  Picture picture{.path = line.substr(0, pathEnd)};
  Insets& border = picture.border;
  std::istringstream(line.substr(picture.path.size())) >> picture.size.x >> picture.size.y >>
      border.left >> border.top >> border.right >> border.bottom;
  return picture;
}

Index ReadIndex() {
  const std::filesystem::path file = AssetFolder() / "art" / "index.txt";
  std::ifstream lines(file);
  if (!lines) LogError("Cannot read {}", file.string());
  Index index;
  for (std::string line; std::getline(lines, line);) {
    const auto picture = std::make_shared<Picture>(ParseIndexLine(line));
    // Of lines with the same path, the first is kept.
    index.emplace(picture->path, picture);
  }
  return index;
}

}  // namespace

Sprite LoadPicture(std::string_view path) {
  static const Index index = ReadIndex();
  // The game starts on another thread while the window is made, which also looks up its icon.
  static std::mutex measuring;
  const auto found = index.find(path);
  if (found == index.end()) return nullptr;
  Picture& picture = *found->second;
  const std::lock_guard lock(measuring);
  // Zero means not measured yet. The lock covers both the test and the write, and an unreadable
  // header counts as 1 by 1, so that the file is not tried again at each lookup.
  if (picture.resolution == Vec2(0)) {
    picture.resolution = ReadPngSize(PictureFile(picture)).value_or(glm::ivec2(1));
  }
  return found->second;
}

Sprite RequirePicture(std::string_view path) {
  Sprite picture = LoadPicture(path);
  if (!picture) throw std::runtime_error(fmt::format("There is no picture \"{}\"", path));
  return picture;
}

Sprite DecodePicture(std::string_view bytes) {
  std::optional<Bitmap> bitmap = DecodeImage(bytes);
  return bitmap ? MakePicture(std::make_shared<Bitmap>(std::move(*bitmap))) : nullptr;
}

Sprite CropPicture(const Sprite& picture, const Rect& area) {
  if (!picture) return nullptr;
  const Rect kept = area.Intersection({{0, 0}, picture->size});
  if (!(kept.Size().x > 0 && kept.Size().y > 0)) return nullptr;

  const std::shared_ptr<const Bitmap> whole = PixelsOf(*picture);
  const Vec2 density = Vec2(whole->size) / picture->size;
  // The area's y runs upwards but bitmap rows run down. In a picture of 100 by 100 with 200 by 200
  // pixels, the area from (10, 20) to (50, 60) starts at pixel (20, 80) and is 80 by 80.
  const Vec2 upperLeft(kept.min.x, picture->size.y - kept.max.y);
  const glm::ivec2 corner = glm::min(glm::ivec2(glm::round(upperLeft * density)), whole->size - 1);
  // An area thinner than a pixel still gets one, and rounding cannot reach past the bitmap.
  const glm::ivec2 extent = glm::clamp(glm::ivec2(glm::round(kept.Size() * density)), glm::ivec2(1),
                                       whole->size - corner);
  return std::make_shared<Picture>(
      Picture{.size = kept.Size(),
              .pixels = std::make_shared<Bitmap>(whole->Cropped(corner, extent)),
              .resolution = extent});
}

Sprite MakePicture(std::shared_ptr<const Bitmap> pixels) {
  // Taken first, because `pixels` has been moved from by the time the resolution is set.
  const Vec2 size = pixels->size;
  return std::make_shared<Picture>(
      Picture{.size = size, .pixels = std::move(pixels), .resolution = size});
}

Sprite MakePicture(std::shared_ptr<const AlphaMap> alpha) {
  const Vec2 size = alpha->size;
  return std::make_shared<Picture>(
      Picture{.size = size, .alpha = std::move(alpha), .resolution = size});
}

// Never null: a file that cannot be read is logged and gives a bitmap of one pixel. Nothing is
// stored in the picture, so expanding an alpha map or reading a file is done anew at each call.
std::shared_ptr<const Bitmap> PixelsOf(const Picture& picture) {
  if (picture.pixels) return picture.pixels;
  if (picture.alpha) return std::make_shared<Bitmap>(picture.alpha->Expanded());
  if (std::shared_ptr<const Bitmap> ahead = ReadAhead::Take(picture)) return ahead;
  std::optional<Bitmap> bitmap = ReadImage(PictureFile(picture));
  if (!bitmap) LogError("Cannot read {}", PictureFile(picture).string());
  return std::make_shared<Bitmap>(std::move(bitmap).value_or(Bitmap({1, 1})));
}

std::filesystem::path PictureFile(const Picture& picture) {
  return AssetFolder() / "art" / (picture.path + ".png");
}

}  // namespace kv

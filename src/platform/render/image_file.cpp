#include "platform/render/image_file.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include "platform/sdl/sdl_pointer.h"

namespace kv {
namespace {

constexpr int kLongestSide = 4096;
constexpr std::size_t kPngHeaderSize = 24;

int BigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes.substr(offset, count)) value = value << 8 | byte;
  return static_cast<int>(value);
}

std::optional<glm::ivec2> PngSize(std::string_view bytes) {
  if (bytes.size() < kPngHeaderSize || !bytes.starts_with("\x89PNG")) return std::nullopt;
  if (bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return glm::ivec2(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

// Walks the segments up to the frame header: baseline, extended or progressive.
std::optional<glm::ivec2> JpegSize(std::string_view bytes) {
  if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
  for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
    const int marker = BigEndian(bytes, at + 1, 1);
    if (marker >= 0xC0 && marker <= 0xC2) {
      return glm::ivec2(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
    const bool padding = marker == 0xFF;
    at += padding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return std::nullopt;
}

bool IsReasonable(std::optional<glm::ivec2> size) {
  return size && std::min(size->x, size->y) > 0 && std::max(size->x, size->y) <= kLongestSide;
}

SdlPointer<SDL_Surface> DecodeSurface(std::string_view bytes) {
  const bool png = IsReasonable(PngSize(bytes));
  if (!png && !IsReasonable(JpegSize(bytes))) return nullptr;
  const SdlPointer<SDL_RWops> stream(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!stream) return nullptr;
  return SdlPointer<SDL_Surface>(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

Pixel Premultiplied(Pixel straight) {
  const unsigned alpha = AlphaOf(straight);
  if (alpha == 255) return straight;
  const auto scaled = [alpha](unsigned channel) { return (channel * alpha + 127) / 255; };
  return PackPixel(scaled(RedOf(straight)), scaled(GreenOf(straight)), scaled(BlueOf(straight)),
                   alpha);
}

// Reads the bytes of each row of `surface` with `read`, which turns the bytes of one pixel into it.
template <int kBytesPerPixel, typename Read>
Bitmap Copied(const SDL_Surface& surface, Read read) {
  Bitmap bitmap({surface.w, surface.h});
  for (int y = 0; y < surface.h; ++y) {
    const auto* bytes = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    Pixel* pixel = &bitmap.At(0, y);
    for (int x = 0; x < surface.w; ++x, bytes += kBytesPerPixel) *pixel++ = read(bytes);
  }
  return bitmap;
}

// The pictures' own formats take one pass; anything else goes through SDL's conversion first.
Bitmap ToBitmap(SDL_Surface& surface) {
  if (surface.format->format == SDL_PIXELFORMAT_RGB24) {
    return Copied<3>(
        surface, [](const std::uint8_t* rgb) { return PackPixel(rgb[0], rgb[1], rgb[2], 255); });
  }
  if (surface.format->format == SDL_PIXELFORMAT_RGBA32) {
    return Copied<4>(surface, [](const std::uint8_t* rgba) {
      return Premultiplied(PackPixel(rgba[0], rgba[1], rgba[2], rgba[3]));
    });
  }
  const SdlPointer<SDL_Surface> converted(
      SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) return Bitmap({0, 0});
  return Copied<4>(*converted, [](const std::uint8_t* bytes) {
    Pixel pixel;
    std::memcpy(&pixel, bytes, sizeof pixel);
    return Premultiplied(pixel);
  });
}

// The art's own PNG files, 8-bit colour with or without alpha, are read a row at a time straight
// into the bitmap: no whole file, nor a surface beside the bitmap, waits in memory meanwhile. The
// rows come out as the same library gives them to SDL, so the pixels are the same. Any other kind
// of file goes through SDL.
class PngReader {
public:
  // From a file that stays open while this reads, or from bytes.
  explicit PngReader(std::FILE* file) : PngReader(Stream{.file = file}) {}
  explicit PngReader(std::string_view bytes) : PngReader(Stream{.bytes = bytes}) {}
  ~PngReader() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  // Whether the file is of the kinds read here and of a reasonable size; it has then been read up
  // to its pixels.
  bool IsPlainColour() {
    if (!info_ || !ReadHeader(png_, info_)) return false;
    const int type = png_get_color_type(png_, info_);
    size_ = {static_cast<int>(png_get_image_width(png_, info_)),
             static_cast<int>(png_get_image_height(png_, info_))};
    alpha_ = type == PNG_COLOR_TYPE_RGB_ALPHA;
    return (type == PNG_COLOR_TYPE_RGB || alpha_) && png_get_bit_depth(png_, info_) == 8 &&
           png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE &&
           !png_get_valid(png_, info_, PNG_INFO_tRNS) && IsReasonable(size_);
  }

  // Once the file is of the plain kind; none when its data is damaged.
  std::optional<Bitmap> Pixels() {
    Bitmap bitmap(size_);
    if (!ReadRows(png_, info_, bitmap)) return std::nullopt;
    if (alpha_) {
      for (Pixel& pixel : bitmap.pixels) pixel = Premultiplied(pixel);
    }
    return bitmap;
  }

private:
  struct Stream {
    std::FILE* file = nullptr;
    std::string_view bytes;  // What is left to read, without a file.
  };

  explicit PngReader(Stream stream)
      : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &OnError, &OnWarning)),
        stream_(stream) {
    if (!png_) return;
    info_ = png_create_info_struct(png_);
    png_set_read_fn(png_, &stream_, &Read);
  }

  [[noreturn]] static void OnError(png_structp png, png_const_charp) {
    std::longjmp(png_jmpbuf(png), 1);
  }
  static void OnWarning(png_structp, png_const_charp) {}

  static void Read(png_structp png, png_bytep into, png_size_t count) {
    Stream& stream = *static_cast<Stream*>(png_get_io_ptr(png));
    if (stream.file) {
      if (std::fread(into, 1, count, stream.file) != count) png_error(png, "Read Error");
      return;
    }
    if (stream.bytes.size() < count) png_error(png, "Read Error");
    std::memcpy(into, stream.bytes.data(), count);
    stream.bytes.remove_prefix(count);
  }

  // The library gives up on a bad file by jumping back to where it was called from, so these hold
  // nothing that would need destroying on the way.
  static bool ReadHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    return true;
  }

  // Little-endian 0xAARRGGBB is blue, green, red and alpha in memory, with opaque filled in.
  static bool ReadRows(png_structp png, png_infop info, Bitmap& bitmap) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != bitmap.size.x * sizeof(Pixel)) return false;
    for (int y = 0; y < bitmap.size.y; ++y) {
      png_read_row(png, reinterpret_cast<png_bytep>(&bitmap.At(0, y)), nullptr);
    }
    png_read_end(png, nullptr);
    return true;
  }

  png_structp png_;
  png_infop info_ = nullptr;
  Stream stream_;
  glm::ivec2 size_{0};
  bool alpha_ = false;
};

static_assert(std::endian::native == std::endian::little);

}  // namespace

void StartImageDecoding() {
  static std::once_flag started;
  std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
  if (IsReasonable(PngSize(bytes))) {
    if (PngReader png(bytes); png.IsPlainColour()) return png.Pixels();
  }
  const SdlPointer<SDL_Surface> surface = DecodeSurface(bytes);
  if (!surface || SDL_LockSurface(surface.get()) != 0) return std::nullopt;
  Bitmap bitmap = ToBitmap(*surface);
  SDL_UnlockSurface(surface.get());
  if (bitmap.size.x == 0) return std::nullopt;
  return bitmap;
}

std::optional<Bitmap> ReadImage(const std::filesystem::path& file) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(std::fopen(file.c_str(), "rb"),
                                                               &std::fclose);
  if (!opened) return std::nullopt;
  if (PngReader png(opened.get()); png.IsPlainColour()) return png.Pixels();
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return DecodeImage(bytes.view());
}

std::optional<glm::ivec2> ReadPngSize(const std::filesystem::path& file) {
  std::string header(kPngHeaderSize, '\0');
  std::ifstream(file, std::ios::binary).read(header.data(), kPngHeaderSize);
  return PngSize(header);
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // SDL only reads the pixels, but has no surface of constant ones.
  const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.x, bitmap.size.y, 32,
      bitmap.size.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace kv

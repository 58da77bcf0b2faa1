// Reads PNG and JPEG files into bitmaps, and writes PNG files.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/render/bitmap.h"

namespace kv {

// Readies the decoders once for the program, before pictures are decoded on several threads.
void StartImageDecoding();

// Nothing when the bytes are not such a file, or it claims to be unreasonably large.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

std::optional<Bitmap> ReadImage(const std::filesystem::path& file);

// Reads no more than the header.
std::optional<glm::ivec2> ReadPngSize(const std::filesystem::path& file);

// Writes an opaque bitmap, making the file's folder if need be. Throws when it cannot.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace kv

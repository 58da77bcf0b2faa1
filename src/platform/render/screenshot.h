// Saves a frame as a PNG file, as a window would show it, without needing a display.
#pragma once

#include <filesystem>

namespace kv {

class DrawList;

// Makes the file's folder if need be. Throws when the file cannot be written.
void SaveScreenshot(const DrawList& list, const std::filesystem::path& file);

}  // namespace kv

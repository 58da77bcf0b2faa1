/*
 * Draws the list with a rasteriser of its own and writes a PNG.
 */
#include "platform/render/screenshot.h"

#include "platform/render/image_file.h"
#include "platform/render/rasteriser.h"

namespace kv {

void SaveScreenshot(const DrawList& list, const std::filesystem::path& file) {
  WritePng(Rasteriser().Draw(list), file);
}

}  // namespace kv

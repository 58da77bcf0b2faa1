#include "stand_ins/social/portrait_host.h"

#include <numeric>

#include <fmt/core.h>

#include "platform/base/install_folder.h"
#include "platform/data/files.h"
#include "platform/data/text.h"

namespace kv {
namespace {

constexpr unsigned kPortraitCount = 8;

std::optional<std::string> ReadPortrait(std::string_view url) {
  const auto number = TryParseInt(url.substr(url.rfind('/') + 1));
  if (!number) return std::nullopt;
  return ReadFile(AssetFolder() / "art" / "Portraits" / fmt::format("{}.png", *number));
}

}  // namespace

std::string PortraitHost::AddressOf(std::string_view socialId) {
  const unsigned sum = std::accumulate(socialId.begin(), socialId.end(), 0U);
  return fmt::format("{}{}", kAddress, sum % kPortraitCount + 1);
}

void PortraitHost::Start(const HttpRequest& request, DownloadRef download) {
  waiting_.emplace_back(request.url, std::move(download));
}

void PortraitHost::Pump() {
  for (const auto& [url, download] : std::exchange(waiting_, {})) {
    const auto bytes = ReadPortrait(url);
    download->Finish(bytes.value_or(""), bytes ? "" : "There is no such portrait");
  }
}

}  // namespace kv

#include "platform/system/device.h"

#include <cstdlib>
#include <map>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/base/log.h"
#include "platform/net/url.h"

namespace kv {
namespace {

std::function<void(std::string_view)> urlOpener;

std::string_view MessagesLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return {};
}

}  // namespace

std::string Device::DetectSystemLanguage() {
  static const std::map<std::string_view, std::string> kNames = {
      {"ar", "Arabic"},  {"de", "German"},     {"en", "English"},
      {"es", "Spanish"}, {"fr", "French"},     {"hr", "Croatian"},
      {"it", "Italian"}, {"pt", "Portuguese"}, {"tr", "Turkish"}};
  const std::string_view locale = MessagesLocale();
  const auto found = kNames.find(locale.substr(0, locale.find_first_of("_.@")));
  return found == kNames.end() ? "Unknown" : found->second;
}

bool Device::OpenUrl(std::string_view url) {
  if (!IsWebUrl(url)) {
    LogWarning("Refused to open \"{}\": it is not a web address", url);
    return false;
  }
  if (urlOpener) {
    urlOpener(url);
    return true;
  }
  // SDL starts the desktop's opener directly, so no shell ever sees the address.
  if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
  LogWarning("Could not open {}: {}", url, SDL_GetError());
  return false;
}

void Device::SetUrlOpener(std::function<void(std::string_view)> opener) {
  urlOpener = std::move(opener);
}

}  // namespace kv

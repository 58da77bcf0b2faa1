/*
 * Answers questions about the device from its id and the environment, and passes web addresses on
 * to the browser or to a replacement opener. The opener is shared by the whole process and stays
 * in place until it is set again.
 */
#include "platform/system/device.h"

#include <array>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include <SDL_error.h>
#include <SDL_misc.h>
#include <sodium.h>

#include "platform/base/log.h"
#include "platform/net/url.h"

namespace kv {
namespace {

std::function<void(std::string_view)> urlOpener;

// The first variable that is set and not empty wins, so LC_ALL overrides LANG.
std::string_view MessagesLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return {};
}

// Keeps the labels of this game apart from any other hash of the same id.
constexpr std::string_view kReportingSalt = "kickvale reports ";
constexpr std::size_t kReportingIdBytes = 16;

}  // namespace

std::string Device::ReportingId() {
  // A repeated sodium_init returns 1, so only a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("There is no hash function");
  const std::string salted = std::string(kReportingSalt) + id;
  std::array<unsigned char, kReportingIdBytes> hash{};
  crypto_generichash(hash.data(), hash.size(),
                     reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), nullptr,
                     0);
  // Two digits a byte and the closing zero: 33 characters for 16 bytes.
  std::array<char, 2 * kReportingIdBytes + 1> digits{};
  return sodium_bin2hex(digits.data(), digits.size(), hash.data(), hash.size());
}

std::string Device::DetectSystemLanguage() {
  static const std::map<std::string_view, std::string> kNames = {
      {"ar", "Arabic"},  {"de", "German"},     {"en", "English"},
      {"es", "Spanish"}, {"fr", "French"},     {"hr", "Croatian"},
      {"it", "Italian"}, {"pt", "Portuguese"}, {"tr", "Turkish"}};
  const std::string_view locale = MessagesLocale();
  // "pt_BR.UTF-8" is cut to "pt", which gives "Portuguese"; "C" or no locale at all gives
  // "Unknown". Without a separator, the whole text is looked up.
  const auto found = kNames.find(locale.substr(0, locale.find_first_of("_.@")));
  return found == kNames.end() ? "Unknown" : found->second;
}

bool Device::OpenUrl(std::string_view url) {
  if (!IsWebUrl(url)) {
    LogWarning("Refused to open \"{}\": it is not a web address", url);
    return false;
  }
  // The check above comes first, so a replacement opener gets web addresses only. Its outcome is
  // not known here, and true just means that it was called.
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

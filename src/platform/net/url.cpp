/*
 * Judges an address by the host that libcurl's own parser finds in it; both questions rest on that
 * one lookup.
 */
#include "platform/net/url.h"

#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "platform/data/text.h"

namespace kv {
namespace {

std::optional<std::string> WebHost(std::string_view url) {
  const std::string lower = ToLower(url);
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) return std::nullopt;
  // libcurl reads a C string, so it would see only the part before a zero byte.
  if (lower.find('\0') != std::string::npos) return std::nullopt;
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* host = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, lower.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    return std::nullopt;
  }
  const std::unique_ptr<char, decltype(&curl_free)> owned(host, curl_free);
  return host;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
  return WebHost(url).has_value();
}

bool IsLoopbackUrl(std::string_view url) {
  const std::string host = WebHost(url).value_or("");
  // Keeps out names such as "127.example.com". An empty host counts as numeric too, but fails the
  // test for "127." below.
  const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
  return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

}  // namespace kv

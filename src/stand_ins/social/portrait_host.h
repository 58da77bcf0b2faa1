// Serves the local social network's profile pictures, from the game's own art.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/http.h"

namespace kv {

class PortraitHost : public HttpTransport {
public:
  // No name under ".invalid" can exist on the network.
  static constexpr char kAddress[] = "https://portraits.invalid/";

  // The id alone chooses the portrait, so every device shows the same one.
  static std::string AddressOf(std::string_view socialId);

  void Start(const HttpRequest& request, DownloadRef download) override;
  void Pump() override;

private:
  std::vector<std::pair<std::string, DownloadRef>> waiting_;
};

}  // namespace kv

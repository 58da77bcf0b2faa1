// Real HTTP for a game on a virtual clock. It holds the frame until the server has answered, so
// however busy the machine is, the network seems quick to the game.
#pragma once

#include <map>

#include "platform/base/handle.h"
#include "platform/data/json.h"
#include "platform/net/http.h"

namespace kv {

class PacedTransport : public HttpTransport {
public:
  // `keepStep` runs every few frames, and may hold the game for as long as it likes.
  PacedTransport(std::string serverUrl, Action keepStep);

  // The replies so far to an action such as "Users/setName".
  const std::vector<Json>& Replies(const std::string& action) { return replies_[action]; }

  void Start(const HttpRequest& request, DownloadRef download) override;
  void Pump() override;

private:
  void Fetch(const HttpRequest& request, const DownloadRef& download);

  std::shared_ptr<HttpTransport> sockets_;
  std::string serverUrl_;
  Action keepStep_;
  std::vector<std::pair<HttpRequest, DownloadRef>> waiting_;
  std::map<std::string, std::vector<Json>> replies_;
  int frames_ = 0;
};

}  // namespace kv

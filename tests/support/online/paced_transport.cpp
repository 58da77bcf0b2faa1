#include "support/online/paced_transport.h"

#include "platform/data/text.h"
#include "platform/net/curl_transport.h"
#include "support/online/lockstep.h"

namespace kv {
namespace {

constexpr int kFramesPerStep = 6;

}  // namespace

PacedTransport::PacedTransport(std::string serverUrl, Action keepStep)
    : sockets_(MakeCurlTransport()),
      serverUrl_(std::move(serverUrl)),
      keepStep_(std::move(keepStep)) {}

void PacedTransport::Start(const HttpRequest& request, DownloadRef download) {
  waiting_.emplace_back(request, std::move(download));
}

void PacedTransport::Pump() {
  for (const auto& [request, download] : std::exchange(waiting_, {})) {
    Fetch(request, download);
    const std::vector<std::string> path = Split(request.url, '/');
    const std::string action = path.at(path.size() - 2) + "/" + path.back();
    replies_[action].push_back(Json::Parse(download->Text()));
  }
  if (++frames_ % kFramesPerStep != 0) return;
  keepStep_();
  // The relay shares the backend's thread, so any answer shows that it has had its turn too.
  Fetch({.url = serverUrl_}, std::make_shared<Download>());
}

void PacedTransport::Fetch(const HttpRequest& request, const DownloadRef& download) {
  sockets_->Start(request, download);
  for (sockets_->Pump(); !download->IsDone(); sockets_->Pump()) Doze();
}

}  // namespace kv

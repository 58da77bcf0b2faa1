#include "platform/net/http.h"

namespace kv {
namespace {

std::shared_ptr<HttpTransport> currentTransport;

DownloadRef Send(const HttpRequest& request) {
  auto download = std::make_shared<Download>();
  if (currentTransport) {
    currentTransport->Start(request, download);
  } else {
    download->Finish({}, "No network");
  }
  return download;
}

}  // namespace

void Download::Finish(std::string text, std::string error) {
  text_ = std::move(text);
  error_ = std::move(error);
  isDone_ = true;
}

void Http::SetTransport(std::shared_ptr<HttpTransport> transport) {
  currentTransport = std::move(transport);
}

DownloadRef Http::Post(std::string url, Form form) {
  return Send({.url = std::move(url), .form = std::move(form)});
}

DownloadRef Http::Get(std::string url) {
  return Send({.url = std::move(url)});
}

void Http::Pump() {
  if (currentTransport) currentTransport->Pump();
}

}  // namespace kv

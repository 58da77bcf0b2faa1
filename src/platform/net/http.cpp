/*
 * Picks a transport for each request by its address and returns a Download at once, which the
 * transport finishes later. Pump drives the current transport and those that serve diverted
 * addresses.
 */
#include "platform/net/http.h"

#include <map>

namespace kv {
namespace {

std::shared_ptr<HttpTransport> currentTransport;
std::map<std::string, std::shared_ptr<HttpTransport>> diversions;

HttpTransport* TransportFor(const std::string& url) {
  for (const auto& [prefix, transport] : diversions) {
    if (url.starts_with(prefix)) return transport.get();
  }
  return currentTransport.get();
}

DownloadRef Send(const HttpRequest& request) {
  auto download = std::make_shared<Download>();
  if (HttpTransport* transport = TransportFor(request.url)) {
    transport->Start(request, download);
  } else {
    // Already done when the caller gets it, so the failure is read from the Download like any
    // other.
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

void Http::Divert(const std::string& prefix, std::shared_ptr<HttpTransport> transport) {
  diversions[prefix] = std::move(transport);
}

DownloadRef Http::Post(std::string url, Form form) {
  return Send({.url = std::move(url), .form = std::move(form)});
}

DownloadRef Http::Get(std::string url) {
  return Send({.url = std::move(url)});
}

void Http::Pump() {
  if (currentTransport) currentTransport->Pump();
  for (const auto& [prefix, transport] : diversions) transport->Pump();
}

}  // namespace kv

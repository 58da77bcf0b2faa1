#include "platform/net/curl_transport.h"

#include <map>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/net/url.h"

namespace kv {
namespace {

// A form is not sent on to another address, so a redirect leaves it unanswered too.
constexpr long kFirstSuccessStatus = 200;
constexpr long kLastSuccessStatus = 299;
constexpr long kMaxRedirects = 5;

// One request in flight. libcurl keeps its address, so it never moves.
class Transfer {
public:
  Transfer(CURLM* multi, const HttpRequest& request, DownloadRef download, std::size_t maxBytes)
      : multi_(multi), download_(std::move(download)), maxBytes_(maxBytes) {
    if (!easy_) throw std::runtime_error("Cannot start an HTTP request");
    Configure(request);
    curl_multi_add_handle(multi_, Handle());
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { curl_multi_remove_handle(multi_, Handle()); }

  CURL* Handle() const { return easy_.get(); }

  void Finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return download_->Finish({}, "The reply is too large");
    if (result != CURLE_OK) return download_->Finish({}, curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    const bool answered = status >= kFirstSuccessStatus && status <= kLastSuccessStatus;
    download_->Finish(std::move(body_), answered ? "" : fmt::format("HTTP status {}", status));
  }

private:
  void Configure(const HttpRequest& request) {
    curl_easy_setopt(Handle(), CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, this);
    if (IsLoopbackUrl(request.url)) curl_easy_setopt(Handle(), CURLOPT_PROXY, "");
    if (request.form) {
      // A form carries the session ticket, so it is never sent on to another address.
      curl_easy_setopt(Handle(), CURLOPT_COPYPOSTFIELDS, request.form->Encode().c_str());
    } else {
      curl_easy_setopt(Handle(), CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(Handle(), CURLOPT_MAXREDIRS, kMaxRedirects);
    }
  }

  // Taking fewer bytes than were offered ends the transfer with a write error.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (self.body_.size() + count > self.maxBytes_) return 0;
    self.body_.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
  DownloadRef download_;
  std::size_t maxBytes_;
  std::string body_;
};

class CurlTransport final : public HttpTransport {
public:
  explicit CurlTransport(std::size_t maxReplyBytes) : maxReplyBytes_(maxReplyBytes) {}

  void Start(const HttpRequest& request, DownloadRef download) override {
    if (!IsWebUrl(request.url)) return download->Finish({}, "Not a web address");
    auto transfer =
        std::make_unique<Transfer>(multi_.get(), request, std::move(download), maxReplyBytes_);
    CURL* const handle = transfer->Handle();
    transfers_.emplace(handle, std::move(transfer));
    // Sent now rather than at the next frame's pump, so that a server nearby has answered by then:
    // once to connect, and once more to send on the connection that it has already accepted.
    // Neither call waits, and what is finished is still handed out only by Pump.
    int remaining = 0;
    curl_multi_perform(multi_.get(), &remaining);
    curl_multi_perform(multi_.get(), &remaining);
  }

  void Pump() override {
    int remaining = 0;
    curl_multi_perform(multi_.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto finished = transfers_.extract(message->easy_handle);
      finished.mapped()->Finish(message->data.result);
    }
  }

private:
  std::size_t maxReplyBytes_;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(),
                                                               curl_multi_cleanup};
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

std::shared_ptr<HttpTransport> MakeCurlTransport(std::size_t maxReplyBytes) {
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (started != CURLE_OK) throw std::runtime_error("Cannot start the HTTP client");
  return std::make_shared<CurlTransport>(maxReplyBytes);
}

}  // namespace kv

// The HTTP client. A request returns at once; a routine then waits with `co_await
// WaitFor(download)`.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/data/form.h"

namespace kv {

// A reply that is on its way, or has arrived.
class Download {
public:
  bool IsDone() const { return isDone_; }
  // The body, which may be binary.
  const std::string& Text() const { return text_; }
  // Empty unless the request failed; an HTTP status outside 200 to 299 is a failure.
  const std::string& Error() const { return error_; }

  // For transports.
  void Finish(std::string text, std::string error = {});

private:
  bool isDone_ = false;
  std::string text_;
  std::string error_;
};

using DownloadRef = std::shared_ptr<Download>;

struct HttpRequest {
  std::string url;
  std::optional<Form> form;  // A POST has one, a GET has none.
};

// Carries requests to a server: over the network, or straight into a backend in tests.
class HttpTransport {
public:
  virtual ~HttpTransport() = default;

  // A later Pump finishes `download`.
  virtual void Start(const HttpRequest& request, DownloadRef download) = 0;
  // Never blocks.
  virtual void Pump() = 0;
};

class Http {
public:
  // Without a transport every request fails.
  static void SetTransport(std::shared_ptr<HttpTransport> transport);

  // Addresses that start with `prefix` go to `transport` instead, and never reach the network.
  static void Divert(const std::string& prefix, std::shared_ptr<HttpTransport> transport);

  static DownloadRef Post(std::string url, Form form);
  static DownloadRef Get(std::string url);

  // Moves all requests along; the frame loop calls it once a frame.
  static void Pump();
};

}  // namespace kv

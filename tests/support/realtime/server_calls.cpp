#include "support/realtime/server_calls.h"

#include <thread>

#include <fmt/core.h>

#include "platform/net/curl_transport.h"

namespace kv {

DownloadRef Send(int port, const std::string& path, std::optional<Form> form) {
  const auto transport = MakeCurlTransport();
  const auto download = std::make_shared<Download>();
  transport->Start({fmt::format("http://127.0.0.1:{}{}", port, path), std::move(form)}, download);
  for (; !download->IsDone(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
    transport->Pump();
  }
  return download;
}

nlohmann::json Call(int port, const std::string& route, const Form& form) {
  return nlohmann::json::parse(Send(port, "/v1/services/" + route, form)->Text());
}

}  // namespace kv

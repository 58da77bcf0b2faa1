// Serves the backend over HTTP: POST .../services/<controller>/<action> with a form.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/backend/backend.h"

struct event_base;
struct evhttp;

namespace kv::server {

// The fields of a form-encoded body; nothing when it has too many, or a raw zero byte.
std::optional<Fields> ParseForm(std::string_view body);

class HttpFront {
public:
  // Throws std::runtime_error when it cannot listen there. The loop and the backend must outlive
  // it.
  HttpFront(event_base& loop, Backend& backend, const std::string& host, std::uint16_t port);

  std::uint16_t Port() const { return port_; }

private:
  std::unique_ptr<evhttp, void (*)(evhttp*)> http_;
  std::uint16_t port_ = 0;
};

}  // namespace kv::server

// A new user without a social login, registered as the game registers one on its first start.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "server/backend/backend.h"

namespace kv {

// The form of Users/register.
inline server::Fields GuestRegistration(const std::string& name, const std::string& device,
                                        const std::string& language = "en") {
  return {{"nombre", name}, {"deviceuid", device}, {"idioma", language}, {"tipo_login", "1"}};
}

struct Guest {
  int id = 0;
  std::string ticket;
};

// From the reply to that form; throws when it registered nobody.
inline Guest RegisteredGuest(const nlohmann::json& reply) {
  return {reply.at("usuario").at("id").get<int>(),
          reply.at("Users").at("ticket").get<std::string>()};
}

// Straight through the backend, without the server's HTTP front.
inline Guest RegisterGuest(server::Backend& backend, const std::string& name,
                           const std::string& device) {
  return RegisteredGuest(
      nlohmann::json::parse(backend.Handle("Users", "register", GuestRegistration(name, device))));
}

}  // namespace kv

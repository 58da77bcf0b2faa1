// Which user each device plays as, and its one session ticket. A device id signs its user in just
// as a ticket does, so only hashes of both are stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv::server {

class Database;

class Devices {
public:
  explicit Devices(Database& database) : database_(database) {}

  std::optional<int> UserOfDevice(std::string_view deviceId);
  std::optional<int> UserOfTicket(std::string_view ticket);

  // Ends the device's session with its former user.
  void Bind(std::string_view deviceId, int userId);
  // Replaces the ticket of a bound device.
  std::string IssueTicket(std::string_view deviceId);
  void Unbind(std::string_view ticket);
  void ExpireAllTickets();

private:
  Database& database_;
};

}  // namespace kv::server

/*
 * Keeps one row for a device, which Bind() must write before IssueTicket() can put a ticket's hash
 * in it, and finds a user by hashing the given id or ticket the same way.
 */
#include "server/backend/storage/devices.h"

#include "server/backend/storage/database.h"
#include "server/backend/storage/secrets.h"

namespace kv::server {

std::optional<int> Devices::UserOfDevice(std::string_view deviceId) {
  return database_.Value<int>("SELECT user_id FROM devices WHERE device_hash = ?",
                              HashOf(deviceId));
}

std::optional<int> Devices::UserOfTicket(std::string_view ticket) {
  return database_.Value<int>("SELECT user_id FROM devices WHERE ticket_hash = ?", HashOf(ticket));
}

// REPLACE deletes the device's old row, so the new one starts with a NULL ticket hash.
void Devices::Bind(std::string_view deviceId, int userId) {
  database_.Run("REPLACE INTO devices (device_hash, user_id) VALUES (?, ?)", HashOf(deviceId),
                userId);
}

std::string Devices::IssueTicket(std::string_view deviceId) {
  std::string ticket = NewSecret();
  database_.Run("UPDATE devices SET ticket_hash = ? WHERE device_hash = ?", HashOf(ticket),
                HashOf(deviceId));
  return ticket;
}

void Devices::Unbind(std::string_view ticket) {
  database_.Run("DELETE FROM devices WHERE ticket_hash = ?", HashOf(ticket));
}

// A UNIQUE column may hold many NULLs, and no hash equals NULL; the devices stay bound.
void Devices::ExpireAllTickets() {
  database_.Run("UPDATE devices SET ticket_hash = NULL");
}

}  // namespace kv::server

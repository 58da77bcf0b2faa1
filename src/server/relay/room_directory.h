// The rooms that exist, and the rules for finding one with a seat to spare.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>

#include "protocol/messages.h"

namespace kv::server {

// Tells one connection from the others; the transport chooses it.
using PeerId = std::uint32_t;

struct Room {
  std::string version;
  std::string name;
  std::string lobby;
  protocol::RoomAccess access;
  int maxPlayers = 0;
  protocol::Properties listedProperties;
  std::map<PeerId, protocol::Player> members;

  bool Admits() const { return access.open && std::ssize(members) < maxPlayers; }
};

// Games of different versions never see each other's rooms. A room stays at its address until it is
// removed. Each search gives null when there is no such room.
class RoomDirectory {
public:
  // Null when the name is taken.
  Room* Create(std::string_view version, const protocol::CreateRoom& request);
  Room* Find(std::string_view version, const protocol::JoinRoom& request);
  // The oldest of the rooms that fit.
  Room* Find(std::string_view version, const protocol::JoinRandomRoom& request);
  void Remove(const Room& room);

private:
  Room* Named(std::string_view version, std::string_view name);

  std::list<Room> rooms_;  // Oldest first.
};

}  // namespace kv::server

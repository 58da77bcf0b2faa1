/*
 * Holds the rooms in one std::list, which never moves its elements, so the pointers given out stay
 * good while other rooms come and go. Create refuses a name that Named finds, so a version and a
 * name together mark one room at most. The random join walks from the front and so meets the
 * oldest fit first.
 */
#include "server/relay/room_directory.h"

#include <algorithm>

#include "server/relay/room_filter.h"

namespace kv::server {
namespace {

// Only these reach the filter of a random join. A lobby key without a property adds nothing.
protocol::Properties ListedProperties(const protocol::CreateRoom& request) {
  protocol::Properties listed = request.properties;
  std::erase_if(listed, [&](const auto& property) {
    return std::ranges::find(request.lobbyKeys, property.first) == request.lobbyKeys.end();
  });
  return listed;
}

}  // namespace

Room* RoomDirectory::Create(std::string_view version, const protocol::CreateRoom& request) {
  if (Named(version, request.name)) return nullptr;
  return &rooms_.emplace_back(Room{.version = std::string(version),
                                   .name = request.name,
                                   .lobby = request.lobby,
                                   .access = request.access,
                                   .maxPlayers = request.maxPlayers,
                                   .listedProperties = ListedProperties(request)});
}

// A closed or full room gives null too, yet its name stays taken for Create.
Room* RoomDirectory::Find(std::string_view version, const protocol::JoinRoom& request) {
  Room* room = Named(version, request.name);
  return room && room->Admits() ? room : nullptr;
}

Room* RoomDirectory::Find(std::string_view version, const protocol::JoinRandomRoom& request) {
  const auto filter = RoomFilter::Parse(request.filter);
  if (!filter) return nullptr;
  // Only this search asks for `visible`, so a hidden room can still be joined by name.
  const auto found = std::ranges::find_if(rooms_, [&](const Room& room) {
    return room.Admits() && room.access.visible && room.version == version &&
           room.lobby == request.lobby && room.maxPlayers == request.maxPlayers &&
           filter->Matches(room.listedProperties);
  });
  return found == rooms_.end() ? nullptr : &*found;
}

// Goes by address, so `room` must be the listed one and not a copy.
void RoomDirectory::Remove(const Room& room) {
  rooms_.remove_if([address = &room](const Room& other) { return &other == address; });
}

Room* RoomDirectory::Named(std::string_view version, std::string_view name) {
  const auto found = std::ranges::find_if(
      rooms_, [&](const Room& room) { return room.name == name && room.version == version; });
  return found == rooms_.end() ? nullptr : &*found;
}

}  // namespace kv::server

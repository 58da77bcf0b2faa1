/*
 * Decodes each peer's packets, moves peers in and out of rooms and answers through the transport.
 * A peer's first request must be a hello of the right revision, which creates its client record;
 * later ones go to the Handle overload for their type. Every entry to a room runs through
 * ChangeRoom and every exit through Unseat, so a client's room pointer and the room's member list
 * change together. Drop erases the client record, so handlers touch nothing of it afterwards.
 */
#include "server/relay/relay.h"

#include <fmt/core.h>

#include "server/log.h"

namespace kv::server {
namespace {

using What = protocol::Refused::What;

constexpr std::string_view kUserIdKey = "userId";

// Null both when the key is missing and when its value is not a 32-bit integer.
const std::int32_t* UserIdIn(const protocol::Properties& properties) {
  const auto property = properties.find(kUserIdKey);
  return property == properties.end() ? nullptr : std::get_if<std::int32_t>(&property->second);
}

}  // namespace

Relay::Relay(RelayTransport& transport, TicketCheck checkTicket, RoomWatch watch)
    : transport_(transport), checkTicket_(std::move(checkTicket)), watch_(std::move(watch)) {}

void Relay::Receive(PeerId peer, protocol::PacketView packet) {
  const auto request = protocol::DecodeRequest(packet);
  if (!request) return Drop(peer);
  const auto known = clients_.find(peer);
  if (known == clients_.end()) return Greet(peer, *request);
  std::visit([&](const auto& held) { Handle(known->second, held); }, *request);
}

// Does nothing for an unknown peer, so a second call is harmless. Unseat comes before the erase
// because it needs the record to find the room.
void Relay::Disconnected(PeerId peer) {
  const auto known = clients_.find(peer);
  if (known == clients_.end()) return;
  Unseat(known->second);
  clients_.erase(known);
}

void Relay::Greet(PeerId peer, const protocol::Request& request) {
  const auto* hello = std::get_if<protocol::Hello>(&request);
  if (!hello || hello->revision != protocol::kRevision) return Drop(peer);
  clients_[peer] = {.peer = peer,
                    .version = hello->version,
                    .nickname = hello->nickname,
                    .properties = hello->properties};
  Tell(peer, protocol::Welcome{});
}

// A connection says hello only once.
void Relay::Handle(Client& client, const protocol::Hello&) {
  Drop(client.peer);
}

void Relay::Handle(Client& client, const protocol::Goodbye&) {
  Drop(client.peer);
}

void Relay::Handle(Client& client, const protocol::SetProperties& request) {
  // Merged before the count is checked, so replacing a value at the limit passes, while a new key
  // beyond it drops the peer. The room then hears only that the player left.
  for (const auto& [key, value] : request.changes) client.properties[key] = value;
  if (client.properties.size() > protocol::kMaxProperties) return Drop(client.peer);
  if (!client.room) return;

  protocol::Player& player = client.room->members.at(client.peer);
  for (const auto& [key, value] : request.changes) {
    // The room goes on seeing the id that the ticket proved.
    if (key != kUserIdKey) player.properties[key] = value;
  }
  TellOthers(client, protocol::PlayerChanged{player});
}

void Relay::Handle(Client& client, const protocol::CreateRoom& request) {
  ChangeRoom(client, request.ticket, What::Create,
             [&] { return rooms_.Create(client.version, request); });
}

void Relay::Handle(Client& client, const protocol::JoinRoom& request) {
  ChangeRoom(client, request.ticket, What::Join,
             [&] { return rooms_.Find(client.version, request); });
}

void Relay::Handle(Client& client, const protocol::JoinRandomRoom& request) {
  ChangeRoom(client, request.ticket, What::RandomJoin,
             [&] { return rooms_.Find(client.version, request); });
}

void Relay::Handle(Client& client, const protocol::LeaveRoom& request) {
  // A request for a seat the client no longer holds is ignored: one naming seat 5 does nothing
  // once the client sits in seat 6.
  if (client.Holds(request.seat)) Unseat(client);
}

// Left unanswered: no screen shows who is online, and a connection's user id is unproven.
void Relay::Handle(Client&, const protocol::FindFriends&) {}

void Relay::Handle(Client& client, const protocol::SetRoomFlag& request) {
  if (!client.Holds(request.seat)) return;
  protocol::RoomAccess& access = client.room->access;
  (request.flag == protocol::SetRoomFlag::Flag::Open ? access.open : access.visible) =
      request.value;
  TellOthers(client, request);
}

void Relay::Handle(Client& client, const protocol::RoomEvent& request) {
  if (!client.Holds(request.seat)) return;
  if (request.code == protocol::kGiveUpEvent && !client.gaveUp) {
    // Set before the note, so a note that fails is not tried again for this seat. The event itself
    // is passed on each time.
    client.gaveUp = true;
    NoteEachOther(watch_.gaveUp, client.room->members.at(client.peer), *client.room);
  }
  TellOthers(client, request);
}

void Relay::ChangeRoom(Client& client, std::string_view ticket, What what,
                       const std::function<Room*()>& findRoom) {
  // The old seat goes first, so a refused client ends up in no room. If it was alone there, that
  // room is already gone when findRoom runs.
  Unseat(client);
  const bool owned = OwnsTicket(client, ticket);
  client.showedTicket = client.showedTicket || owned;
  // The search waits for a proven ticket, as it may create a room.
  Room* room = owned ? findRoom() : nullptr;
  if (!room) return Tell(client.peer, protocol::Refused{what});
  Seat(client, *room);
}

// Without a user id the check is not even called, and a check that throws counts as a failed one.
bool Relay::OwnsTicket(const Client& client, std::string_view ticket) const {
  const std::int32_t* userId = UserIdIn(client.properties);
  try {
    return userId && checkTicket_(*userId, ticket);
  } catch (const std::exception& failure) {
    LogProblem(fmt::format("The relay could not check a ticket: {}", failure.what()));
    return false;
  }
}

void Relay::Seat(Client& client, Room& room) {
  const protocol::Player player{.seat = static_cast<protocol::SeatId>(++seatsGiven_),
                                .nickname = client.nickname,
                                .properties = client.properties};
  // Filled before the newcomer joins the member list: for a second player, created is false and
  // others holds one entry.
  protocol::Seated seated{.seat = player.seat,
                          .created = room.members.empty(),
                          .roomName = room.name,
                          .access = room.access};
  for (const auto& [peer, other] : room.members) seated.others.push_back(other);
  NoteEachOther(watch_.met, player, room);

  room.members[client.peer] = player;
  client.room = &room;
  client.gaveUp = false;
  Tell(client.peer, seated);
  TellOthers(client, protocol::PlayerEntered{player});
}

// Every member was seated on a ticket of the user id that the room sees, which later changes of
// the client's own properties leave as it was.
void Relay::NoteEachOther(const MeetingNote& note, const protocol::Player& player,
                          const Room& room) const {
  const std::int32_t* userId = UserIdIn(player.properties);
  // The player itself, or another connection of the same user, is no rival.
  if (!note || !userId) return;
  for (const auto& [peer, other] : room.members) {
    const std::int32_t* otherId = UserIdIn(other.properties);
    if (!otherId || *otherId == *userId) continue;
    try {
      // Caught inside the loop, so one failing note does not keep the remaining members from being
      // noted.
      note(*userId, *otherId);
    } catch (const std::exception& failure) {
      LogProblem(fmt::format("The relay could not note who is in a room: {}", failure.what()));
    }
  }
}

void Relay::Unseat(Client& client) {
  if (!client.room) return;
  Room& room = *client.room;
  // Refers into the member list, so the notes and the notice must come before the erase.
  const protocol::Player& leaving = room.members.at(client.peer);
  NoteEachOther(watch_.left, leaving, room);
  TellOthers(client, protocol::PlayerLeft{leaving.seat});
  room.members.erase(client.peer);
  client.room = nullptr;
  if (room.members.empty()) rooms_.Remove(room);
}

// The id is taken by value because Disconnected erases the client record it may have been read
// from.
void Relay::Drop(PeerId peer) {
  Disconnected(peer);
  transport_.Drop(peer);
}

void Relay::Tell(PeerId peer, const protocol::Notice& notice) {
  // Notices are made of what was decoded under the same limits, so they always encode.
  transport_.Send(peer, protocol::EncodeNotice(notice).value());
}

// The client must be seated, as its room pointer is not tested here.
void Relay::TellOthers(const Client& client, const protocol::Notice& notice) {
  for (const auto& [peer, player] : client.room->members) {
    if (peer != client.peer) Tell(peer, notice);
  }
}

}  // namespace kv::server

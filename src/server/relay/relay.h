// Seats players in rooms and passes their messages on. It knows no game rules and no sockets; of
// the events it reads only whether a player gives the match up.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "protocol/codec.h"
#include "server/relay/room_directory.h"

namespace kv::server {

// Whether `ticket` is a live session ticket of that user.
using TicketCheck = std::function<bool(int userId, std::string_view ticket)>;
// Told of two users, whose tickets were checked, in one room.
using MeetingNote = std::function<void(int userId, int otherUserId)>;

struct RoomWatch {
  // Both are seated in the room.
  MeetingNote met;
  // The first has left the room, by leaving, changing rooms or losing the connection, while the
  // second stays.
  MeetingNote left;
  // The first has given up the match, in the room where the second still is.
  MeetingNote gaveUp;
};

// Carries the relay's packets, reliably and in order. It never calls back from inside a call.
class RelayTransport {
public:
  virtual ~RelayTransport() = default;

  virtual void Send(PeerId peer, protocol::PacketView packet) = 0;
  // Ends the connection; nothing more of that peer may reach the relay.
  virtual void Drop(PeerId peer) = 0;
};

class Relay {
public:
  Relay(RelayTransport& transport, TicketCheck checkTicket, RoomWatch watch = {});

  // Any bytes may be given: a peer that breaks the protocol is dropped.
  void Receive(PeerId peer, protocol::PacketView packet);
  // The connection was lost, which counts as leaving the room.
  void Disconnected(PeerId peer);

  // Whether the peer has said hello, and so is a player until it leaves.
  bool Greeted(PeerId peer) const { return clients_.contains(peer); }
  // Whether the peer has shown a live ticket of the user that it says it is, to enter a room,
  // also when the room was not to be had. A hello alone proves nothing.
  bool ShowedTicket(PeerId peer) const {
    const auto known = clients_.find(peer);
    return known != clients_.end() && known->second.showedTicket;
  }

private:
  struct Client {
    PeerId peer = 0;
    std::string version;
    std::string nickname;
    protocol::Properties properties;
    Room* room = nullptr;
    bool showedTicket = false;
    // Told to the backend once a seat, however often the player repeats it.
    bool gaveUp = false;

    bool Holds(protocol::SeatId seat) const { return room && room->members.at(peer).seat == seat; }
  };

  void Greet(PeerId peer, const protocol::Request& request);
  void Handle(Client& client, const protocol::Hello& request);
  void Handle(Client& client, const protocol::Goodbye& request);
  void Handle(Client& client, const protocol::SetProperties& request);
  void Handle(Client& client, const protocol::CreateRoom& request);
  void Handle(Client& client, const protocol::JoinRoom& request);
  void Handle(Client& client, const protocol::JoinRandomRoom& request);
  void Handle(Client& client, const protocol::LeaveRoom& request);
  void Handle(Client& client, const protocol::FindFriends& request);
  void Handle(Client& client, const protocol::SetRoomFlag& request);
  void Handle(Client& client, const protocol::RoomEvent& request);

  void ChangeRoom(Client& client, std::string_view ticket, protocol::Refused::What what,
                  const std::function<Room*()>& findRoom);
  bool OwnsTicket(const Client& client, std::string_view ticket) const;
  void Seat(Client& client, Room& room);
  // Tells the watch of the seated user and each other seated user in the room.
  void NoteEachOther(const MeetingNote& note, const protocol::Player& player,
                     const Room& room) const;
  void Unseat(Client& client);
  void Drop(PeerId peer);
  void Tell(PeerId peer, const protocol::Notice& notice);
  void TellOthers(const Client& client, const protocol::Notice& notice);

  RelayTransport& transport_;
  TicketCheck checkTicket_;
  RoomWatch watch_;
  RoomDirectory rooms_;
  std::map<PeerId, Client> clients_;
  std::uint32_t seatsGiven_ = 0;
};

}  // namespace kv::server

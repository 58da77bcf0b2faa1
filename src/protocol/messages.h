// The messages that a game and the relay exchange, one to a packet.
//
// `Fields` lists a message's fields in wire order, each with its limit, and serves both for writing
// and for reading. A message's place in `Request` or `Notice` is its type byte. Any change to
// either needs a new `kRevision`.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kv::protocol {

inline constexpr std::int32_t kRevision = 1;

// Either end gives a connection up after hearing nothing for this long.
inline constexpr std::chrono::milliseconds kSilenceLimit = std::chrono::seconds(10);

// Lengths are in bytes of UTF-8.
inline constexpr std::size_t kMaxPacketLength = 64 * 1024;
inline constexpr std::size_t kMaxKeyLength = 32;
inline constexpr std::size_t kMaxTextLength = 256;
inline constexpr std::size_t kMaxRoomNameLength = kMaxTextLength + 32;
inline constexpr std::size_t kMaxFilterLength = 1024;
inline constexpr std::size_t kMaxProperties = 32;
inline constexpr std::size_t kMaxEventValues = 32;
inline constexpr std::size_t kMaxFriends = 1000;
inline constexpr std::int32_t kMaxRoomSize = 4;

using PropertyValue = std::variant<std::int32_t, std::string>;
using Properties = std::map<std::string, PropertyValue, std::less<>>;
using EventPayload = std::optional<std::map<std::uint8_t, std::int32_t>>;

// Numbers one player's stay in one room. Requests about a room name the seat, so that one which was
// under way when the player changed rooms cannot act on the new room.
using SeatId = std::int32_t;

struct Player {
  SeatId seat = 0;
  std::string nickname;
  Properties properties;

  bool operator==(const Player&) const = default;

  void Fields(auto& wire) {
    wire.Int(seat);
    wire.Text(nickname, kMaxTextLength);
    wire.Table(properties, kMaxProperties);
  }
};

struct RoomAccess {
  bool open = true;
  bool visible = true;

  bool operator==(const RoomAccess&) const = default;

  void Fields(auto& wire) {
    wire.Flag(open);
    wire.Flag(visible);
  }
};

// From a game to the relay.

struct Hello {
  std::int32_t revision = kRevision;
  std::string region;
  std::string version;
  std::string userId;
  std::string nickname;
  Properties properties;

  bool operator==(const Hello&) const = default;

  void Fields(auto& wire) {
    wire.Int(revision);
    wire.Text(region, kMaxKeyLength);
    wire.Text(version, kMaxTextLength);
    wire.Text(userId, kMaxKeyLength);
    wire.Text(nickname, kMaxTextLength);
    wire.Table(properties, kMaxProperties);
  }
};

// Travels in line with the other requests, where a transport's own farewell could overtake them.
struct Goodbye {
  bool operator==(const Goodbye&) const = default;

  void Fields(auto&) {}
};

struct SetProperties {
  Properties changes;

  bool operator==(const SetProperties&) const = default;

  void Fields(auto& wire) { wire.Table(changes, kMaxProperties); }
};

struct CreateRoom {
  std::string ticket;
  std::string name;
  std::string lobby;
  RoomAccess access;
  std::int32_t maxPlayers = 2;
  Properties properties;
  std::vector<std::string> lobbyKeys;

  bool operator==(const CreateRoom&) const = default;

  void Fields(auto& wire) {
    wire.Text(ticket, kMaxTextLength);
    wire.Text(name, kMaxRoomNameLength);
    wire.Text(lobby, kMaxKeyLength);
    access.Fields(wire);
    wire.Int(maxPlayers, 1, kMaxRoomSize);
    wire.Table(properties, kMaxProperties);
    wire.List(lobbyKeys, kMaxProperties, [&](auto& key) { wire.Text(key, kMaxKeyLength); });
  }
};

struct JoinRoom {
  std::string ticket;
  std::string name;

  bool operator==(const JoinRoom&) const = default;

  void Fields(auto& wire) {
    wire.Text(ticket, kMaxTextLength);
    wire.Text(name, kMaxRoomNameLength);
  }
};

struct JoinRandomRoom {
  std::string ticket;
  std::string lobby;
  std::int32_t maxPlayers = 2;
  std::string filter;

  bool operator==(const JoinRandomRoom&) const = default;

  void Fields(auto& wire) {
    wire.Text(ticket, kMaxTextLength);
    wire.Text(lobby, kMaxKeyLength);
    wire.Int(maxPlayers, 1, kMaxRoomSize);
    wire.Text(filter, kMaxFilterLength);
  }
};

struct LeaveRoom {
  SeatId seat = 0;

  bool operator==(const LeaveRoom&) const = default;

  void Fields(auto& wire) { wire.Int(seat); }
};

struct FindFriends {
  std::vector<std::string> userIds;

  bool operator==(const FindFriends&) const = default;

  void Fields(auto& wire) {
    wire.List(userIds, kMaxFriends, [&](auto& id) { wire.Text(id, kMaxKeyLength); });
  }
};

// Both ways: the relay passes these on to the other members of the sender's room.

struct SetRoomFlag {
  enum class Flag : std::uint8_t { Open, Visible };

  SeatId seat = 0;
  Flag flag = Flag::Open;
  bool value = false;

  bool operator==(const SetRoomFlag&) const = default;

  void Fields(auto& wire) {
    wire.Int(seat);
    wire.Choice(flag, Flag::Visible);
    wire.Flag(value);
  }
};

// The one room event whose meaning the relay reads: a player gives the match up, which ends it for
// the rival at once, even before the first turn.
inline constexpr std::uint8_t kGiveUpEvent = 101;

struct RoomEvent {
  SeatId seat = 0;
  std::uint8_t code = 0;
  EventPayload payload;

  bool operator==(const RoomEvent&) const = default;

  void Fields(auto& wire) {
    wire.Int(seat);
    wire.Byte(code);
    wire.Optional(payload, [&](auto& values) { wire.Table(values, kMaxEventValues); });
  }
};

// From the relay to a game.

struct Welcome {
  bool operator==(const Welcome&) const = default;

  void Fields(auto&) {}
};

struct Seated {
  SeatId seat = 0;
  bool created = false;
  std::string roomName;
  RoomAccess access;
  std::vector<Player> others;

  bool operator==(const Seated&) const = default;

  void Fields(auto& wire) {
    wire.Int(seat);
    wire.Flag(created);
    wire.Text(roomName, kMaxRoomNameLength);
    access.Fields(wire);
    wire.List(others, kMaxRoomSize - 1, [&](auto& player) { player.Fields(wire); });
  }
};

struct Refused {
  enum class What : std::uint8_t { Create, Join, RandomJoin };

  What what = What::Create;

  bool operator==(const Refused&) const = default;

  void Fields(auto& wire) { wire.Choice(what, What::RandomJoin); }
};

struct PlayerEntered {
  Player player;

  bool operator==(const PlayerEntered&) const = default;

  void Fields(auto& wire) { player.Fields(wire); }
};

// Holds the player's whole table, not only what changed.
struct PlayerChanged {
  Player player;

  bool operator==(const PlayerChanged&) const = default;

  void Fields(auto& wire) { player.Fields(wire); }
};

struct PlayerLeft {
  SeatId seat = 0;

  bool operator==(const PlayerLeft&) const = default;

  void Fields(auto& wire) { wire.Int(seat); }
};

using Request = std::variant<Hello, Goodbye, SetProperties, CreateRoom, JoinRoom, JoinRandomRoom,
                             LeaveRoom, FindFriends, SetRoomFlag, RoomEvent>;
using Notice = std::variant<Welcome, Seated, Refused, PlayerEntered, PlayerChanged, PlayerLeft,
                            SetRoomFlag, RoomEvent>;

}  // namespace kv::protocol

// The values that the real-time client takes and gives: properties, players, rooms and events.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kv {

using PropertyValue = std::variant<std::int32_t, std::string>;
using Properties = std::map<std::string, PropertyValue, std::less<>>;

// A text as it is, a number in decimal, and "" for an absent key.
std::string PropertyText(const Properties& properties, std::string_view key);

// A number, or a text that is a whole number; otherwise nothing.
std::optional<int> PropertyInt(const Properties& properties, std::string_view key);

// No payload and an empty one stay distinct on the way.
using EventValues = std::map<std::uint8_t, std::int32_t>;
using EventPayload = std::optional<EventValues>;

// Comes from another player's device: any key may be absent or hold anything, except "userId",
// which the relay has checked.
struct RoomPlayer {
  int id = 0;  // Names this stay in this room, and is the sender id of the player's events.
  std::string nickname;
  Properties properties;
};

struct RealtimeRoom {
  std::string name;
  bool open = true;
  bool visible = true;
  int ownId = 0;
  std::vector<RoomPlayer> others;

  int PlayerCount() const { return static_cast<int>(others.size()) + 1; }
};

struct RoomOptions {
  std::string lobby;
  bool open = true;
  bool visible = true;
  int maxPlayers = 2;
  Properties properties;
  std::vector<std::string> lobbyKeys;  // The properties that a random join's filter can see.
};

struct RoomSearch {
  std::string lobby;
  std::string filter;  // Such as "C2 = 7 AND (C0 <= 80 OR C3 = 4)"; see docs/realtime.md.
  int maxPlayers = 2;
};

}  // namespace kv

// What the real-time client reports. Each call comes from `RealtimeClient::Pump` and sees the
// client as of that message; it may make requests and pause the client.
#pragma once

#include <cstdint>

#include "platform/realtime/realtime_types.h"

namespace kv {

class RealtimeListener {
public:
  virtual ~RealtimeListener() = default;

  // Both follow every connect and reconnect, in this order.
  virtual void OnConnected() {}
  virtual void OnLobbyJoined() {}

  // An established connection was lost. Not for a failed attempt or for `Disconnect`.
  virtual void OnDisconnected() {}

  // A room's creator gets both, in this order.
  virtual void OnRoomCreated() {}
  virtual void OnRoomJoined() {}

  virtual void OnCreateRoomFailed() {}
  virtual void OnJoinRoomFailed() {}
  virtual void OnJoinRandomRoomFailed() {}

  // These two enclose all of that player's events, and never speak of oneself.
  virtual void OnPlayerEntered(const RoomPlayer& /*player*/) {}
  virtual void OnPlayerLeft(const RoomPlayer& /*player*/) {}

  virtual void OnRoomEvent(std::uint8_t /*code*/, const EventPayload& /*payload*/,
                           int /*senderId*/) {}
};

}  // namespace kv
